/*
 * Builds the report workbooks as worksheets in memory from the order lines, plans and routes
 * handed in by pointer, plus the rests and unit settings read from pDB. BuildReport picks the
 * layout and calls one sheet builder per plan, per material or for the whole list; each builder
 * fills its cells, then frames the table down to the last row it wrote. Plans, lines and routes
 * are tied together by index: a placed part holds the index of its order line, and a route has the
 * index of its plan. Indexes count from 0 in the data and from 1 in the cells. ReportFileName
 * works apart from this, on the path text alone.
 */
#include "CExportReports.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "KPlatform.h"
#include "RcrStringIds.h"
#include "TextCase.h"
#include "korvbzf.h"

namespace {

// A stored float as the decimal it was entered as (599.9, not 599.900024).
double Figure(float value)
{
    // Without a precision argument, to_chars writes the shortest text that reads back as the same
    // float, which is why the detour through text drops the binary tail that a plain cast to
    // double would show. 32 characters are ample for any float in this form.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double d = 0;
    std::from_chars(text, end, d);
    return d;
}

// The unit goes into the caption, after a comma, so that the value cell beside or below it can
// hold a plain number.
std::string WithUnit(int id, int unit, int dataType)
{
    return LoadStr(id) + ", " + GetUnitStr(pDB->m_nUnits, unit, dataType);
}

// Decimals of the cells: those of the user's unit settings; percentages one.
int Digits(int32_t setting) { return std::clamp(static_cast<int>(setting), 0, 6); }
int SizeDigits() { return Digits(pDB->m_nDigitSize); }
int ThickDigits() { return Digits(pDB->m_nDigitThick); }
int SquareDigits() { return Digits(pDB->m_nDigitSquare); }
int CutDigits() { return Digits(pDB->m_nDigitCut); }
constexpr int kPercentDigits = 1;

// The name a part is listed under: the number alone for a loose line, otherwise the article before
// it, so "12" in article "Door" becomes "Door:12" and differs from a "12" of another article.
std::string PartKey(const COrder& line)
{
    if (line.IsLoose()) return line.m_szNumber;
    return line.m_szManufactured + ":" + line.m_szNumber;
}

// Sum of length x width of the rests that pass, in the user's area unit.
template <class Pass>
double RestArea(Pass pass)
{
    // Summed in double, as many large products would lose digits in a float; only the total is
    // narrowed for ConvertUnit, which takes it from the size unit to the area unit.
    double area = 0;
    for (const CSheetWaste& rest : pDB->m_arWaste)
        if (pass(rest)) area += static_cast<double>(rest.m_fLength) * rest.m_fWidth;
    return Figure(ConvertUnit(static_cast<float>(area), pDB->m_nUnits, pDB->m_nUnits, pDB->m_nUnitSize,
                              pDB->m_nUnitSquare, kKindArea));
}

// Cut length of plan i: the route computed on a copy. The computation loads
// the plan material's cutting values into the parameter block; the export
// changes nothing in the database, so they are put back.
double CutLength(const CExportSource& source, size_t i)
{
    // The order matters: the values are saved before CalcCutLength and put back after it. A return
    // added in between would leave the parameter block with this plan's material values.
    CMaterial saved("");
    CopyCuttingValues(*pDB, saved);
    CCart copy = (*source.plans)[i];
    // CalcCutLength gets a pointer to a copy, so the caller's route stays as it is. With no route
    // list, or one shorter than the plans, the route passed is empty.
    std::vector<CCut> route;
    if (source.routes && i < source.routes->size()) route = (*source.routes)[i];
    copy.CalcCutLength(&route);
    CopyCuttingValues(saved, *pDB);
    return Figure(copy.m_fCutLength);
}

// Part ids are indexes into the order lines; the sign is tested first because a negative id cast
// to size_t would become a huge number.
bool ValidLine(const CExportSource& source, int id) { return id >= 0 && static_cast<size_t>(id) < source.lines->size(); }

// Limits the stored count to 0..kMaxDtl before it is used as a loop bound over m_dtl: a negative
// count lists no parts.
int PlacedCount(const CCart& plan) { return std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl); }

// Both ranges begin at the header row. A table without parts passes the header row as lastRow too,
// and then the border covers just the header.
void TableFrame(CWorksheet& sheet, int headerRow, int lastRow, int lastColumn)
{
    sheet.AddStyle(headerRow, 1, headerRow, lastColumn, kStyleWrap | kStyleCentre);
    sheet.AddStyle(headerRow, 1, lastRow, lastColumn, kStyleBorder);
}

// Rows 1 to 9 hold the plan's own figures, row 10 the table header, and the parts follow from row
// 11. `taken` holds the worksheet names already in the workbook.
CWorksheet PlanSheet(const CExportSource& source, size_t i, const std::vector<std::string>& taken)
{
    const CCart& plan = (*source.plans)[i];
    const int n = static_cast<int>(i) + 1;
    CWorksheet sheet(ValidSheetName(LoadStr(StrId::NestingPlanNo) + " " + std::to_string(n), taken,
                                    LoadStr(StrId::Sheet)));
    sheet.SetText(1, 1, LoadStr(StrId::NestingPlanNo));
    sheet.SetNumber(1, 2, n, 0);
    sheet.SetText(2, 1, WithUnit(StrId::HeadLength, pDB->m_nUnitSize, kDataSize));
    sheet.SetNumber(2, 2, Figure(plan.m_fLength), SizeDigits());
    sheet.SetText(3, 1, WithUnit(StrId::HeadWidth, pDB->m_nUnitSize, kDataSize));
    sheet.SetNumber(3, 2, Figure(plan.m_fWidth), SizeDigits());
    sheet.SetText(4, 1, WithUnit(StrId::HeadThickness, pDB->m_nUnitThick, kDataThick));
    sheet.SetNumber(4, 2, Figure(plan.m_fThick), ThickDigits());
    sheet.SetText(5, 1, LoadStr(StrId::HeadQuantity));
    sheet.SetNumber(5, 2, plan.m_nAmount, 0);
    sheet.SetText(6, 1, LoadStr(StrId::HeadMaterial));
    sheet.SetText(6, 2, plan.GetMaterialStr());
    sheet.SetText(7, 1, WithUnit(StrId::SquareOfRests, pDB->m_nUnitSquare, kDataSquare));
    // A rest belongs to this plan when both the order name and the plan index match; m_nCart is
    // compared with the 0-based i, not with the number n shown in the sheet.
    sheet.SetNumber(7, 2, RestArea([&](const CSheetWaste& r) {
                        return r.m_szOrder == source.orderName && r.m_nCart == static_cast<int>(i);
                    }),
                    SquareDigits());
    sheet.SetText(8, 1, LoadStr(StrId::ReportRests) + ", %");
    // The stored figure is the used share, so the rest share is its complement: 87.5 used gives
    // 12.5 here.
    sheet.SetNumber(8, 2, Figure(100.0f - plan.m_fUse), kPercentDigits);
    sheet.SetText(9, 1, WithUnit(StrId::ReportLengthOfCuts, pDB->m_nUnitCut, kDataCut));
    sheet.SetNumber(9, 2, CutLength(source, i), CutDigits());
    sheet.AddStyle(1, 1, 9, 1, kStyleLeft | kStyleTop);
    sheet.AddStyle(1, 2, 9, 2, kStyleTop);

    const int headers[] = {StrId::HeadNo, StrId::PartNumber, StrId::HeadLength, StrId::HeadWidth, StrId::QuantityOnPlan, StrId::QuantityInOrder};
    for (int c = 0; c < 6; ++c) sheet.SetText(10, c + 1, LoadStr(headers[c]));
    // Keys already listed. A part placed three times on the plan occurs three times in m_dtl but
    // gets one row, with its count taken from GetAmDtl; the size of this list is also the running
    // number in column 1.
    std::vector<std::string> keys;
    int row = 10;
    for (int d = 0; d < PlacedCount(plan); ++d) {
        const int id = plan.m_dtl[static_cast<size_t>(d)].m_nId;
        if (!ValidLine(source, id)) continue;
        const COrder& line = (*source.lines)[static_cast<size_t>(id)];
        const std::string key = PartKey(line);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(key);
        ++row;
        sheet.SetNumber(row, 1, static_cast<double>(keys.size()), 0);
        sheet.SetText(row, 2, key);
        sheet.SetNumber(row, 3, Figure(line.m_fLength), SizeDigits());
        sheet.SetNumber(row, 4, Figure(line.m_fWidth), SizeDigits());
        sheet.SetNumber(row, 5, plan.GetAmDtl(id), 0);
        sheet.SetNumber(row, 6, line.m_nAmAll, 0);
    }
    sheet.FitColumn(1);
    sheet.FitColumn(2);
    TableFrame(sheet, 10, row, 6);
    sheet.FitAll();
    return sheet;
}

// Has one row for each pair of order line and plan: a line placed twice on plan 1 and once on plan
// 3 gives two rows, with counts 2 and 1 and the same order quantity in both.
CWorksheet MaterialSheet(const CExportSource& source, const std::string& material,
                         const std::vector<std::string>& taken)
{
    CWorksheet sheet(ValidSheetName(material, taken, LoadStr(StrId::Sheet)));
    sheet.SetText(1, 1, LoadStr(StrId::HeadMaterial));
    sheet.SetText(1, 2, material);
    sheet.SetText(2, 1, WithUnit(StrId::SquareOfRests, pDB->m_nUnitSquare, kDataSquare));
    // Unlike the plan sheet, this takes the order's rests of the material whichever plan they came
    // from. Rests without a material name are left out, even when `material` itself is empty.
    sheet.SetNumber(2, 2, RestArea([&](const CSheetWaste& r) {
                        const std::string name = r.GetMaterialStr();
                        return r.m_szOrder == source.orderName && !name.empty() && name == material;
                    }),
                    SquareDigits());
    const int headers[] = {StrId::HeadNo, StrId::PartNumber, StrId::HeadLength, StrId::HeadWidth, StrId::PlanNumber, StrId::QuantityOnPlan, StrId::QuantityInOrder};
    for (int c = 0; c < 7; ++c) sheet.SetText(3, c + 1, LoadStr(headers[c]));
    int row = 3;
    for (size_t id = 0; id < source.lines->size(); ++id) {
        const COrder& line = (*source.lines)[id];
        const std::string name = line.GetMaterialStr();
        if (name.empty() || name != material) continue;
        for (size_t p = 0; p < source.plans->size(); ++p) {
            const int count = (*source.plans)[p].GetAmDtl(static_cast<int>(id));
            if (count < 1) continue;
            ++row;
            // The header is in row 3, so the first part, in row 4, gets number 1.
            sheet.SetNumber(row, 1, row - 3, 0);
            sheet.SetText(row, 2, PartKey(line));
            // Sizes are cut to whole numbers here, not rounded: 599.9 is listed as 599, while the
            // plan sheet shows it with the user's decimals.
            sheet.SetNumber(row, 3, std::trunc(static_cast<double>(line.m_fLength)), 0);
            sheet.SetNumber(row, 4, std::trunc(static_cast<double>(line.m_fWidth)), 0);
            sheet.SetNumber(row, 5, static_cast<double>(p + 1), 0);
            sheet.SetNumber(row, 6, count, 0);
            sheet.SetNumber(row, 7, line.m_nAmAll, 0);
        }
    }
    sheet.FitColumn(1);
    sheet.FitColumn(2);
    TableFrame(sheet, 3, row, 7);
    sheet.FitAll();
    return sheet;
}

CWorksheet PlanListSheet(const CExportSource& source)
{
    CWorksheet sheet(ValidSheetName(LoadStr(StrId::PlanList), {}, LoadStr(StrId::Sheet)));
    const int headers[] = {StrId::PlanNumber, StrId::HeadLength, StrId::HeadWidth, StrId::HeadThickness, StrId::HeadQuantity, StrId::HeadMaterial,
                           StrId::HeadUtilization};
    for (int c = 0; c < 7; ++c) sheet.SetText(1, c + 1, LoadStr(headers[c]));
    sheet.SetText(1, 8, WithUnit(StrId::ReportLengthOfCuts, pDB->m_nUnitCut, kDataCut));
    int row = 1;
    for (size_t i = 0; i < source.plans->size(); ++i) {
        const CCart& plan = (*source.plans)[i];
        // Plan i goes to row i + 2, below the header. Without plans, row keeps its starting value
        // 1 and the frame covers the header alone.
        row = static_cast<int>(i) + 2;
        sheet.SetNumber(row, 1, static_cast<double>(i + 1), 0);
        sheet.SetNumber(row, 2, Figure(plan.m_fLength), SizeDigits());
        sheet.SetNumber(row, 3, Figure(plan.m_fWidth), SizeDigits());
        sheet.SetNumber(row, 4, Figure(plan.m_fThick), ThickDigits());
        sheet.SetNumber(row, 5, plan.m_nAmount, 0);
        sheet.SetText(row, 6, plan.GetMaterialStr());
        sheet.SetNumber(row, 7, Figure(plan.m_fUse), kPercentDigits);
        sheet.SetNumber(row, 8, CutLength(source, i), CutDigits());
    }
    TableFrame(sheet, 1, row, 8);
    sheet.FitAll();
    return sheet;
}

// Called afresh for each new worksheet, before it is appended, so that ValidSheetName sees the
// names of all the earlier ones.
std::vector<std::string> Names(const CWorkbook& book)
{
    std::vector<std::string> names;
    for (const CWorksheet& s : book.sheets) names.push_back(s.Name());
    return names;
}
}  // namespace

CWorkbook BuildReport(int report, const CExportSource& source)
{
    // The source is copied so that null line and plan pointers can be replaced by empty lists,
    // which the builders dereference without a test. The lists are static, so the pointers stay
    // valid; routes may stay null, as CutLength tests for that.
    CWorkbook book;
    static const std::vector<COrder> kNoLines;
    static const std::vector<CCart> kNoPlans;
    CExportSource s = source;
    if (!s.lines) s.lines = &kNoLines;
    if (!s.plans) s.plans = &kNoPlans;
    switch (report) {
    case kReportPlanSpecs:
        for (size_t i = 0; i < s.plans->size(); ++i) book.sheets.push_back(PlanSheet(s, i, Names(book)));
        break;
    case kReportNestedParts: {
        // Distinct names in the order of their first plan: plans of Oak, Pine, Oak give Oak, Pine
        // here and the worksheets Pine, Oak.
        std::vector<std::string> materials;
        for (const CCart& plan : *s.plans) {
            const std::string name = plan.GetMaterialStr();
            if (std::find(materials.begin(), materials.end(), name) == materials.end()) materials.push_back(name);
        }
        // Each new worksheet goes before the one filled last: the materials
        // stand in reverse order of their first plan.
        for (auto it = materials.rbegin(); it != materials.rend(); ++it)
            book.sheets.push_back(MaterialSheet(s, *it, Names(book)));
        break;
    }
    case kReportPlanList: book.sheets.push_back(PlanListSheet(s)); break;
    default: break;
    }
    // A workbook holds at least one worksheet.
    if (book.sheets.empty()) book.sheets.emplace_back(LoadStr(StrId::Sheet) + "1");
    return book;
}

std::string ReportFileName(const std::string& chosen, int report)
{
    // Indexed by the report number, so the order must follow ExportReport.
    static const char* const kSuffix[] = {"-ReportNesting", "-ReportParts", "-ListNestinPlan"};
    std::string stem = chosen;
    const size_t slash = stem.find_last_of('/');
    const std::string fileName = slash == std::string::npos ? stem : stem.substr(slash + 1);
    // Folding serves the comparison only; the cut is made on stem, which keeps its letter case.
    // "/data/Job.XLSX" with report 1 gives "/data/Job-ReportParts.xlsx".
    const std::string folded = FoldCaseUtf8(fileName);
    for (const char* ext : {".xlsx", ".xls"}) {
        const size_t n = std::char_traits<char>::length(ext);
        // The name must be longer than the extension, so a file called just ".xls" keeps its name.
        // One extension at most is removed: "a.xls.xlsx" leaves "a.xls".
        if (folded.size() > n && folded.compare(folded.size() - n, n, ext) == 0) {
            stem.resize(stem.size() - n);
            break;
        }
    }
    // A report number outside 0..2 takes the first suffix instead of reading past the array.
    const int r = report >= 0 && report <= 2 ? report : 0;
    return stem + kSuffix[r] + ".xlsx";
}
