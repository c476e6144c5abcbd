#pragma once
// "Materials Available" without its window: the materials of which the stock
// holds a sheet or a free rest, sorted by name, and for one of them its
// sheets and free rests with size, quantity, area and value, with totals.
// Values are money: kept in cents as 64-bit integers and summed so. The
// materials available report reads the same rows and totals.
#include <cstdint>
#include <string>
#include <vector>

#include "RcrStringIds.h"

class CMaterialsAvailableModel {
public:
    static constexpr int kMsgNoData = StrId::MsgNoData;
    static constexpr int kCaption = StrId::HeadMaterial;  // "Material"

    struct Row {
        bool rest = false;
        int index = 0;           // index in the sheet or rest stock
        std::string type;        // "Sheet" or "Rest   12"
        std::string size;        // length x width x thickness
        int quantity = 0;        // a rest counts at least 1
        float area = 0;          // in the area display unit
        int64_t cents = 0;       // value in cents
        std::string QuantityText() const;
        std::string AreaText() const;
        // Empty when the value is not above 0.
        std::string CostText() const;
    };
    struct Totals {
        int sheetCount = 0;
        double sheetArea = 0;    // rounded to the area decimals
        int64_t sheetCents = 0;
        int restCount = 0;
        double restArea = 0;
        int64_t restCents = 0;
    };

    // Catalogue indexes of the listed materials, in list (name) order.
    std::vector<int> m_materials;
    int m_nMaterial = -1;  // the shown material
    std::vector<Row> m_rows;
    Totals m_totals;

    // Collects and sorts the materials; false when there is none (the
    // dialog then says so and offers no printing).
    bool Init();
    // Rows and totals of material m.
    void FillList(int material);
    // The five column titles.
    static std::vector<std::string> ColumnTitles();
    static std::string MoneyText(int64_t cents);
    static std::string AreaText(double area);
    // Catalogue indexes of the chosen list entries, in list order: what the
    // print job takes as its list of materials.
    std::vector<uint32_t> PrintList(const std::vector<int>& entries) const;
    // A free rest is one no order has reserved.
    static bool IsFree(const std::string& orderUse) { return orderUse.empty(); }

    // Everything the report needs of one material, whatever is shown.
    struct Material {
        int index = 0;
        std::string name;
        std::vector<Row> rows;
        Totals totals;
    };
    Material Report(int material) const;

private:
    static void Collect(int material, std::vector<Row>* rows, Totals* totals);
};
