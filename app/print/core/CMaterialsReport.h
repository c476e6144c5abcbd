#pragma once
// The list of materials available: for each chosen material its stock
// sheets and free rests with sizes, quantities, areas and value at the
// material's price, with totals. The rows come in a small structure that
// the Materials Available dialog's model, or the stock of the database,
// fills. Money is counted in minor units (hundredths) of 64 bits, each sum
// taken from the exact values and rounded once.
#include <cstdint>
#include <string>
#include <vector>

#include "CPrintStyle.h"
#include "CPrintTexts.h"
#include "KDrawList.h"

class CDataBase;

struct CMaterialsRow {
    int restNumber = 0;  // 0 for a stock sheet
    float length = 0, width = 0, thick = 0;
    int64_t amount = 0;
    double area = 0;  // all pieces, in the area unit
};

struct CMaterialsGroup {
    std::string name;
    double price = 0;  // per area unit
    std::vector<CMaterialsRow> sheets;
    std::vector<CMaterialsRow> rests;
};

// Hundredths of a currency amount, rounded half away from zero.
int64_t MinorUnits(double amount);
// "%<width>.2f" of an amount in hundredths.
std::string MoneyText(int64_t minor, int width);

struct CMaterialsTotals {
    int64_t amount = 0;
    double area = 0;
    int64_t cost = 0;  // hundredths
};
CMaterialsTotals SumRows(const std::vector<CMaterialsRow>& rows, double price);

// The sheets and free rests (a rest counts at least once) of `materials`.
std::vector<CMaterialsGroup> GatherMaterialsAvailable(const CDataBase& db, const std::vector<int>& materials,
                                                      const CPrintStyle& s);
std::vector<KDrawList> LayoutMaterialsAvailable(const std::vector<CMaterialsGroup>& groups, const CPrintStyle& s,
                                                const std::string& currency, const KTextMetrics& metrics,
                                                const CPageFrame& frame);
