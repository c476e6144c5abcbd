/*
 * Works out the figures of a cost estimate from the order and the database, keeps them while they
 * are edited, and writes the prices back. Init comes first: it fills the rows, the cutting figures
 * and the folder name that KeepPrices later compares. Row costs, total and VAT are calculated from
 * the current rows on each call, whereas the cutting cost is stored and has to be renewed with
 * each change of length or rate. Edits and selections reach the rows through the two selection
 * indices.
 */
#include "CCostEstimationModel.h"

#include <algorithm>
#include <cmath>

#include "CDataBase.h"
#include "CMaterialsReport.h"
#include "CVornakApp.h"
#include "Money.h"
#include "StoredText.h"
#include "korvbzf.h"

namespace {

// The text cut to the bytes its parameter field holds in the code page.
std::string CutToField(const std::string& text, size_t bytes)
{
    // Converted to stored bytes and back, so the limit counts bytes of the code page and not of
    // the UTF-8 text.
    const std::string stored = ToStored(text, bytes).bytes;
    return FromStored(reinterpret_cast<const uint8_t*>(stored.data()), stored.size());
}

bool ValidRow(const std::vector<CCostEstimationModel::Row>& rows, int row)
{
    return row >= 0 && row < static_cast<int>(rows.size());
}

}  // namespace

int64_t CCostEstimationModel::Row::Cost() const { return Money::Cost(quantity, price); }

void CCostEstimationModel::Init(CVornakApp& app, CDataBase& db)
{
    m_strFolder = db.m_strPathDb;
    m_sheets.clear();
    m_edgings.clear();
    // 0 is the first row, but also the value for an empty list; ValidRow tells the two apart
    // before a row is touched.
    m_nSheetSel = m_nEdgingSel = 0;

    // Cut length: every plan's route, once per sheet cut with it.
    double cut = 0;
    for (size_t k = 0; k < app.m_plans.size(); ++k) {
        // CalcCutLength works on copies, which leaves the application's plan and route untouched.
        // A plan without a route gets an empty one.
        CCart plan = app.m_plans[k];
        std::vector<CCut> route = k < app.m_routes.size() ? app.m_routes[k] : std::vector<CCut>{};
        // A route of 12.5 on a plan cut from 4 sheets adds 50.
        cut += static_cast<double>(plan.CalcCutLength(&route)) * plan.m_nAmount;
    }
    // The second copy stays as computed when the user edits the length; MaxCutLength needs it.
    m_fCutLen = m_fCutLenComputed = cut;

    // Materials in order of first use; the rests of a plan count once,
    // however many sheets it is cut from.
    std::vector<double> areas;
    for (size_t k = 0; k < app.m_plans.size(); ++k) {
        const CCart& plan = app.m_plans[k];
        auto it = std::find_if(m_sheets.begin(), m_sheets.end(),
                               [&](const Row& r) { return r.index == plan.m_nMaterial; });
        if (it == m_sheets.end()) {
            Row row;
            row.index = plan.m_nMaterial;
            CMaterial m;
            // A material missing from the catalogue still gets a row, with no name and price 0, so
            // its area is not lost. KeepPrices passes over such a row.
            if (db.GetData(row.index, &m)) {
                row.name = m.m_strName;
                row.price = Money::Thousandths(m.m_fCost);
            }
            m_sheets.push_back(row);
            // areas runs parallel to m_sheets, index for index, so both grow together.
            areas.push_back(0);
            // push_back may have moved the rows, which makes the old iterator invalid.
            it = m_sheets.end() - 1;
        }
        // Three sheets of 2000 x 1000 with one rest of 500 x 400 count 6,000,000 - 200,000 =
        // 5,800,000.
        double area = static_cast<double>(plan.m_fLength) * plan.m_fWidth * plan.m_nAmount;
        std::vector<CSheetWaste> rests;
        if (db.GetWasteList(static_cast<int>(k), rests))
            for (const CSheetWaste& rest : rests) area -= static_cast<double>(rest.m_fLength) * rest.m_fWidth;
        areas[static_cast<size_t>(it - m_sheets.begin())] += area;
    }
    // Converted after summing, so each material is converted once and not plan by plan.
    for (size_t i = 0; i < m_sheets.size(); ++i)
        m_sheets[i].quantity = ConvertUnit(static_cast<float>(areas[i]), db.m_nUnits, db.m_nUnits, db.m_nUnitSize,
                                           db.m_nUnitSquare, kKindArea);

    // Edging of the order's lines, in catalogue order.
    app.CalcEdgeConsumption();
    for (int e = 0; e < static_cast<int>(db.m_arEdge.size()); ++e) {
        CEdge edge;
        // Unused edging gets no row, so row numbers and catalogue indices differ; the row keeps
        // the index for writing back.
        if (!db.GetData(e, &edge) || !(edge.m_fLength > 0)) continue;
        m_edgings.push_back({e, edge.m_strName, edge.m_fLength, Money::Thousandths(edge.m_fCost)});
    }

    // The rate is set before the cost that is calculated from it.
    m_nCutRate = Money::Thousandths(db.m_fCutPrice);
    m_nCutCost = Money::Cost(m_fCutLen, m_nCutRate);
}

void CCostEstimationModel::SetCutLength(double length)
{
    m_fCutLen = length;
    m_nCutCost = Money::Cost(m_fCutLen, m_nCutRate);
}

void CCostEstimationModel::SetCutRate(int64_t thousandths)
{
    m_nCutRate = thousandths;
    m_nCutCost = Money::Cost(m_fCutLen, m_nCutRate);
}

// A computed length of 12500 raises the limit to 12500; one of 300 leaves it at 10000.
double CCostEstimationModel::MaxCutLength() const { return std::max(kMaxCutLength, m_fCutLenComputed); }

bool CCostEstimationModel::CutLengthAllowed(double length, int digits) const
{
    // One unit of the last decimal shown covers the rounding of the text.
    const double unit = std::pow(10.0, -std::clamp(digits, 0, 9));
    // A computed 12345.678 shown with one decimal reads 12345.7, above the limit by 0.022, and the
    // 0.1 of tolerance lets it pass. When the computed length is within 10000, the limit is exact.
    return length >= 0 && length <= MaxCutLength() + (m_fCutLenComputed > kMaxCutLength ? unit : 0);
}

void CCostEstimationModel::SetSheetPrice(int64_t thousandths)
{
    if (ValidRow(m_sheets, m_nSheetSel)) m_sheets[static_cast<size_t>(m_nSheetSel)].price = thousandths;
}

void CCostEstimationModel::SetEdgingPrice(int64_t thousandths)
{
    if (ValidRow(m_edgings, m_nEdgingSel)) m_edgings[static_cast<size_t>(m_nEdgingSel)].price = thousandths;
}

int64_t CCostEstimationModel::Select(std::vector<Row>& rows, int& selected, int row, int64_t fieldPrice)
{
    // -1 also answers an invalid row, and then the selection stays where it was.
    if (!ValidRow(rows, row)) return -1;
    selected = row;
    Row& r = rows[static_cast<size_t>(row)];
    if (r.price > 0) return r.price;
    // With 12500 in the field, a row without a price takes 12500; a field at 0 leaves the row
    // unpriced.
    if (fieldPrice > 0) r.price = fieldPrice;
    return -1;
}

int64_t CCostEstimationModel::SelectSheet(int row, int64_t fieldPrice)
{
    return Select(m_sheets, m_nSheetSel, row, fieldPrice);
}

int64_t CCostEstimationModel::SelectEdging(int row, int64_t fieldPrice)
{
    return Select(m_edgings, m_nEdgingSel, row, fieldPrice);
}

int64_t CCostEstimationModel::Total() const
{
    int64_t total = m_nCutCost;
    for (const Row& r : m_sheets) total += r.Cost();
    for (const Row& r : m_edgings) total += r.Cost();
    return total;
}

int64_t CCostEstimationModel::Vat(double percent) const { return Money::VatShare(Total(), percent); }

CCostEstimationModel::RowTexts CCostEstimationModel::Texts(const Row& row, UnitKind kind, const KUnitSettings& units)
{
    return {row.name, LengthText(row.quantity, kind, 10, units), PriceText(row.price, 8), MoneyText(row.Cost(), 8)};
}

bool CCostEstimationModel::SameFolder(const CDataBase& db) const { return m_strFolder == db.m_strPathDb; }

CCostEstimationModel::Keep CCostEstimationModel::KeepPrices(CDataBase& db) const
{
    if (!SameFolder(db)) return Keep::FolderChanged;
    // The catalogue keeps hundredths, as the price fields take them.
    auto price = [](int64_t thousandths) { return static_cast<float>(Money::Hundredths(thousandths)) / 100.0f; };
    // ChangeData alters the catalogue in memory before it is written, so a full copy is kept to
    // restore it if writing fails.
    const std::vector<CMaterial> materials = db.m_arMaterial;
    bool changed = false;
    for (const Row& row : m_sheets) {
        CMaterial m;
        // The catalogue's price is compared with the row's after rounding to hundredths (1234
        // becomes 12.34f), so only entries that would really differ are touched. Entries without a
        // name are skipped.
        if (!db.GetData(row.index, &m) || m.m_strName.empty() || m.m_fCost == price(row.price)) continue;
        m.m_fCost = price(row.price);
        db.ChangeData(m, row.index, false);
        changed = true;
    }
    if (changed && db.WriteMaterial() != 1) {
        db.m_arMaterial = materials;
        return Keep::WriteFailed;
    }
    // Edging is handled after the materials and on its own: if its write fails, material prices
    // already written stay written.
    const std::vector<CEdge> edges = db.m_arEdge;
    changed = false;
    for (const Row& row : m_edgings) {
        CEdge e;
        if (!db.GetData(row.index, &e) || e.m_strName.empty() || e.m_fCost == price(row.price)) continue;
        e.m_fCost = price(row.price);
        db.ChangeData(e, row.index, false);
        changed = true;
    }
    if (changed && db.WriteEdge() != 1) {
        db.m_arEdge = edges;
        return Keep::WriteFailed;
    }
    return Keep::Kept;
}

CInvoiceFigures CCostEstimationModel::Invoice(double vatPercent) const
{
    // A snapshot of the current figures: later edits of the model do not change it. Total() adds
    // the same rounded costs the rows carry, so the invoice adds up.
    CInvoiceFigures f;
    f.day = m_nDay;
    f.month = m_nMonth;
    f.year = m_nYear;
    for (const Row& r : m_sheets) f.materials.push_back({r.index, r.quantity, r.price, r.Cost()});
    for (const Row& r : m_edgings) f.edging.push_back({r.index, r.quantity, r.price, r.Cost()});
    f.cutLength = m_fCutLen;
    f.cutPrice = m_nCutRate;
    f.cutCost = m_nCutCost;
    f.total = Total();
    f.vat = Vat(vatPercent);
    return f;
}

void CCostEstimationModel::StoreCostTexts(CDataBase& db) const
{
    db.m_szCostNumber = CutToField(m_strNumber, kNumberChars);
    db.m_szCostCustomer = CutToField(m_strCustomer, kCustomerChars);
}
