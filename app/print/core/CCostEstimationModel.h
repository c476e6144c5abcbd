#pragma once
// "Cost Estimation" without its window: the area of each material the
// order's plans use (sheets cut less the rests they leave), the length of
// each edging material, the total length of cuts, each with its price per
// unit including VAT, the row costs, the grand total and the VAT share in
// it. Prices are thousandths and costs hundredths of the currency, 64-bit;
// each row's cost is rounded once and the total is their exact sum. OK keeps
// the prices in the catalogues, by catalogue index, and only in the database
// folder the estimate was made in.
#include <cstdint>
#include <string>
#include <vector>

#include "CInvoice.h"
#include "LengthText.h"

class CDataBase;
class CVornakApp;

class CCostEstimationModel {
public:
    static constexpr double kMaxCutLength = 10000;
    static constexpr double kMaxSheetPrice = 100000;
    static constexpr int kNumberChars = 32;
    static constexpr int kCustomerChars = 49;

    struct Row {
        int index = 0;        // catalogue index
        std::string name;
        double quantity = 0;  // area (area unit) or length (cut unit)
        int64_t price = 0;    // thousandths per unit
        // Hundredths of quantity x price.
        int64_t Cost() const;
    };
    // What a list row shows: name, quantity, price and cost.
    struct RowTexts {
        std::string name, quantity, price, cost;
    };

    std::vector<Row> m_sheets;
    std::vector<Row> m_edgings;
    int m_nSheetSel = 0;
    int m_nEdgingSel = 0;
    std::string m_strNumber;
    std::string m_strCustomer;
    int m_nDay = 1, m_nMonth = 1, m_nYear = 2000;

    // The figures of the current order: its plans and rests, the edging of
    // its lines (the catalogue's used lengths are worked out afresh), the
    // catalogue prices and the cut price of the parameters. Remembers the
    // database folder they come from.
    void Init(CVornakApp& app, CDataBase& db);

    double CutLength() const { return m_fCutLen; }
    int64_t CutRate() const { return m_nCutRate; }
    int64_t CutCost() const { return m_nCutCost; }
    // The cutting cost follows the cut length and its price.
    void SetCutLength(double length);
    void SetCutRate(int64_t thousandths);
    // The highest cut length the field takes: 10000, or the computed length
    // when the order needs more (the dialog's own figure is never refused).
    double MaxCutLength() const;
    // A cut length the field takes, written with `digits` decimals: the
    // computed length as the field shows it, rounded, passes too.
    bool CutLengthAllowed(double length, int digits) const;

    // The price of the selected row; nothing when no row is selected.
    void SetSheetPrice(int64_t thousandths);
    void SetEdgingPrice(int64_t thousandths);
    // A row is selected: the price to show in the price field when the row
    // has one; else the row takes the field's price when that is above 0,
    // and -1 is returned (the field keeps its text).
    int64_t SelectSheet(int row, int64_t fieldPrice);
    int64_t SelectEdging(int row, int64_t fieldPrice);

    int64_t Total() const;
    // The VAT share contained in the total, at the VAT rate in percent.
    int64_t Vat(double percent) const;

    // The quantity is an area (sheets) or a length of cut (edging), 10 wide.
    static RowTexts Texts(const Row& row, UnitKind kind, const KUnitSettings& units);

    // The folder the figures were made in is still the database's folder.
    bool SameFolder(const CDataBase& db) const;
    enum class Keep { Kept, FolderChanged, WriteFailed };
    // OK: every row's price, rounded to hundredths, into its catalogue entry
    // by index; each catalogue written when a price in it changed. A write
    // that fails leaves that catalogue in memory as it was. Nothing at all
    // when the database folder is no longer the one of the figures.
    Keep KeepPrices(CDataBase& db) const;
    // "Print ...": the figures for the invoice, and the order number and
    // customer into the parameters (in memory), cut to their fields.
    CInvoiceFigures Invoice(double vatPercent) const;
    void StoreCostTexts(CDataBase& db) const;

private:
    double m_fCutLen = 0;
    double m_fCutLenComputed = 0;
    int64_t m_nCutRate = 0;  // thousandths per cut unit
    int64_t m_nCutCost = 0;  // hundredths
    std::string m_strFolder;

    static int64_t Select(std::vector<Row>& rows, int& selected, int row, int64_t fieldPrice);
};
