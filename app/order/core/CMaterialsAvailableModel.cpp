/*
 * Works out which materials are in stock and turns the sheets and free rests of one material into
 * rows with totals. Init picks and sorts the materials, then shows the first through FillList;
 * FillList and Report both go through Collect, so a report has the same figures as the list
 * without changing what is shown. Everything is read from the global pDB, which must be set
 * beforehand. Row indexes are positions in its sheet or rest array and hold only until that array
 * changes.
 */
#include "CMaterialsAvailableModel.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "CDataBase.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"

namespace {

// Length x width x thickness, each as wide as its figures.
std::string SizeText(const CSheet& sheet)
{
    const KUnitSettings units = UnitSettings(*pDB);
    return LengthText(sheet.m_fLength, UnitKind::Size, 0, units) + " x " +
           LengthText(sheet.m_fWidth, UnitKind::Size, 0, units) + " x " +
           LengthText(sheet.m_fThick, UnitKind::Thick, 0, units);
}

// The value of an area at the material's cost, in whole cents.
int64_t ValueCents(float cost, float area)
{
    // Both factors are widened before multiplying, so the product is not cut to float precision.
    // Cost 2.5 and area 1.5 give 375 cents.
    const double cents = std::round(static_cast<double>(cost) * static_cast<double>(area) * 100.0);
    // Converting a double beyond the int64_t range is undefined, and the limit is about 9.22e18.
    // Such a value, an infinity or a NaN counts as 0.
    if (!std::isfinite(cents) || std::fabs(cents) > 9e18) return 0;
    return static_cast<int64_t>(cents);
}

std::string RestType(int number)
{
    // "Rest%5d": the number put in place of its one conversion.
    std::string text = LoadStr(StrId::MaterialsRest);
    char digits[16];
    // Number 12 becomes three spaces and "12"; a longer number widens the text rather than being
    // cut.
    std::snprintf(digits, sizeof digits, "%5d", number);
    const size_t at = text.find("%5d");
    // A text without the placeholder still shows the number, put at its end.
    if (at == std::string::npos) return text + digits;
    return text.replace(at, 3, digits);
}

}  // namespace

std::string CMaterialsAvailableModel::Row::QuantityText() const { return std::to_string(quantity); }

std::string CMaterialsAvailableModel::Row::AreaText() const { return CMaterialsAvailableModel::AreaText(area); }

std::string CMaterialsAvailableModel::Row::CostText() const
{
    return cents > 0 ? CMaterialsAvailableModel::MoneyText(cents) : std::string();
}

std::string CMaterialsAvailableModel::MoneyText(int64_t cents)
{
    // "%8.2f" from whole cents, without a round trip through floating point.
    const bool negative = cents < 0;
    // Negating as unsigned also works for the smallest int64_t, whose positive counterpart does
    // not fit the signed type. For -1234 the magnitude is 1234, which prints as "-12.34" and is
    // then padded to eight characters.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu", negative ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 100), static_cast<unsigned long long>(magnitude % 100));
    char padded[56];
    std::snprintf(padded, sizeof padded, "%8s", buffer);
    return padded;
}

std::string CMaterialsAvailableModel::AreaText(double area)
{
    return LengthText(area, UnitKind::Square, UnitSettings(*pDB));
}

std::vector<std::string> CMaterialsAvailableModel::ColumnTitles()
{
    return {LoadStr(StrId::MaterialsType), LoadStr(StrId::MaterialsSize), LoadStr(StrId::MaterialsQuantity),
            LoadStr(StrId::Square) + ", " + GetUnitStr(pDB->m_nUnits, pDB->m_nUnitSquare, kDataSquare),
            LoadStr(StrId::MaterialsCost) + pDB->m_szEntCurrency};
}

bool CMaterialsAvailableModel::Init()
{
    m_materials.clear();
    m_rows.clear();
    m_totals = {};
    m_nMaterial = -1;
    CMaterial material;
    // The index doubles as the catalogue index stored in m_materials, and the first one GetData
    // refuses ends the loop.
    for (int i = 0; pDB->GetData(i, &material); ++i) {
        bool stocked = false;
        for (const CSheet& sheet : pDB->m_arSheet) stocked = stocked || sheet.m_nMaterial == i;
        for (const CSheetWaste& rest : pDB->m_arWaste)
            stocked = stocked || (rest.m_nMaterial == i && IsFree(rest.m_szOrderUse));
        if (stocked) m_materials.push_back(i);
    }
    if (m_materials.empty()) return false;
    // By name, case-sensitive: an entry is exchanged with every later one whose name is smaller.
    const auto name = [](int i) { return pDB->m_arMaterial[static_cast<size_t>(i)].m_strName; };
    for (size_t i = 0; i + 1 < m_materials.size(); ++i)
        for (size_t j = i + 1; j < m_materials.size(); ++j)
            if (name(m_materials[j]) < name(m_materials[i])) std::swap(m_materials[i], m_materials[j]);
    // The return above guarantees a first entry here.
    FillList(m_materials.front());
    return true;
}

void CMaterialsAvailableModel::Collect(int m, std::vector<Row>* rows, Totals* totals)
{
    rows->clear();
    *totals = {};
    CMaterial material;
    // For an unknown material the caller gets no rows and zero totals, since both were reset
    // beforehand.
    if (!pDB->GetData(m, &material)) return;
    double sheetArea = 0;
    double restArea = 0;
    for (size_t i = 0; i < pDB->m_arSheet.size(); ++i) {
        const CSheet& sheet = pDB->m_arSheet[i];
        if (sheet.m_nMaterial != m) continue;
        Row row;
        row.index = static_cast<int>(i);
        row.type = LoadStr(StrId::MaterialsSheet);
        row.size = SizeText(sheet);
        row.quantity = sheet.m_nAmount;
        row.area = sheet.SquareAll();
        // Each row is rounded to cents before it is added, so the total equals the sum of the row
        // values. Two rows worth 1.004 each give 100 + 100 = 200 cents, not 201.
        row.cents = ValueCents(material.m_fCost, row.area);
        sheetArea += row.area;
        totals->sheetCents += row.cents;
        totals->sheetCount += row.quantity;
        rows->push_back(std::move(row));
    }
    for (size_t i = 0; i < pDB->m_arWaste.size(); ++i) {
        const CSheetWaste& rest = pDB->m_arWaste[i];
        if (rest.m_nMaterial != m || !IsFree(rest.m_szOrderUse)) continue;
        Row row;
        row.rest = true;
        row.index = static_cast<int>(i);
        row.type = RestType(rest.m_nNumber);
        row.size = SizeText(rest);
        // Only the quantity is raised to 1; the area comes from the unchanged record.
        row.quantity = rest.m_nAmount < 1 ? 1 : rest.m_nAmount;
        row.area = rest.SquareAll();
        row.cents = ValueCents(material.m_fCost, row.area);
        restArea += row.area;
        totals->restCents += row.cents;
        totals->restCount += row.quantity;
        rows->push_back(std::move(row));
    }
    // Row areas are summed unrounded as doubles and rounded once here, so rounding errors of
    // single rows do not add up.
    totals->sheetArea = Round(static_cast<float>(sheetArea), pDB->m_nDigitSquare);
    totals->restArea = Round(static_cast<float>(restArea), pDB->m_nDigitSquare);
}

void CMaterialsAvailableModel::FillList(int material)
{
    m_nMaterial = material;
    Collect(material, &m_rows, &m_totals);
}

std::vector<uint32_t> CMaterialsAvailableModel::PrintList(const std::vector<int>& entries) const
{
    std::vector<uint32_t> list;
    // Entries are positions in the name-sorted list, not catalogue indexes; those out of range are
    // dropped.
    for (int entry : entries)
        if (entry >= 0 && entry < static_cast<int>(m_materials.size()))
            list.push_back(static_cast<uint32_t>(m_materials[static_cast<size_t>(entry)]));
    return list;
}

CMaterialsAvailableModel::Material CMaterialsAvailableModel::Report(int material) const
{
    Material out;
    out.index = material;
    CMaterial record;
    if (pDB->GetData(material, &record)) out.name = record.m_strName;
    // Filling a local result leaves m_rows, m_totals and m_nMaterial as they are.
    Collect(material, &out.rows, &out.totals);
    return out;
}
