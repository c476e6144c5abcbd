// The report workbooks: written by the export and read back cell by cell.
#include <zip.h>

#include "CExportReports.h"
#include "CXlsxBook.h"
#include "ExchangeTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Stores one order with three plans and four rests, built so that the reports have to group, skip
// and add up. The export tests read the expected numbers off this data.
class ExportTest : public ExchangeTest {
protected:
    ExportTest()
    {
        m_db.m_arMaterial = {CMaterial("Oak"), CMaterial("Pine")};
        m_db.m_nUnitSquare = 2;  // areas in sq.m, cut lengths in m, lengths in mm
        m_db.m_nUnitCut = 2;
        m_db.m_strOrderName = "Flat";
        m_lines = {Line("- not in article -", "7", 599.9f, 0), Line("K", "7", 300, 0),
                   Line("- not in article -", "7", 200, 0), Line("K", "8", 250, 1)};
        CInfo header;
        header.m_nAmount = 1;
        // Has to match the number of plans written below.
        header.m_nAmCart = 3;
        EXPECT_EQ(m_db.WriteOrderData("Flat", "", header, {}, m_lines, CDataBase::kModeOrder), 1);
        // Plan 1 (Oak): five parts of line 0, two of line 1, one of line 2
        // (the key of line 0 again) and one that names no line.
        // Plan 2 (Pine): line 3. Plan 3 (Oak): line 0 once.
        m_plans = {Plan(0, {0, 0, 0, 0, 0, 1, 1, 2, 99}), Plan(1, {3}), Plan(0, {0})};
        EXPECT_EQ(m_db.WriteCart(m_plans), 1);
        // Areas follow from the sizes: 1000 x 500 and 500 x 500 mm give 0.5 + 0.25 = 0.75 sq.m for
        // plan index 0, and 800 x 800 gives 0.64 for plan index 1.
        m_db.m_arWaste = {Rest(1000, 500, "Flat", 0, 0), Rest(500, 500, "Flat", 0, 0), Rest(800, 800, "Flat", 1, 1),
                          Rest(900, 900, "Other", 0, 0)};
        m_db.m_arWaste[3].m_szOrderUse = "Flat";  // reserved, produced elsewhere: not counted
    }
    // The line's own amount is 5 and m_nAmAll is 10, so a report that shows 10 as the total has
    // read the second.
    static COrder Line(const std::string& article, const std::string& number, float length, int material)
    {
        COrder o;
        o.m_szManufactured = article;
        o.m_szNumber = number;
        o.m_fLength = length;
        o.m_fWidth = 400;
        o.m_fThick = 16;
        o.m_nAmount = 5;
        o.m_nMaterial = static_cast<int16_t>(material);
        o.m_nAmAll = 10;
        return o;
    }
    // Places one part for each id in rows of four. Steps of 650 and 450 mm leave 50 mm between
    // parts of 600 x 400: the ninth part, i = 8, lies at x = 0, y = 900. An id is an index into
    // m_lines, and it may name no line.
    static CCart Plan(int material, const std::vector<int>& ids)
    {
        CCart p;
        p.m_fLength = 2800;
        p.m_fWidth = 2070;
        p.m_fThick = 16;
        p.m_nMaterial = material;
        p.m_nAmount = 2;
        // The reports give the rest of this as waste: 100 - 80 = 20 percent.
        p.m_fUse = 80;
        p.m_nAmDtl = static_cast<int32_t>(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            CDtl& d = p.m_dtl[i];
            d.m_nId = ids[i];
            d.m_fLength = 600;
            d.m_fWidth = 400;
            d.m_fX = static_cast<float>((i % 4) * 650);
            d.m_fY = static_cast<float>((i / 4) * 450);
        }
        return p;
    }
    static CSheetWaste Rest(float length, float width, const std::string& order, int plan, int material)
    {
        CSheetWaste w;
        w.m_fLength = length;
        w.m_fWidth = width;
        w.m_fThick = 16;
        w.m_nMaterial = material;
        w.m_nNumber = 1;
        w.m_szOrder = order;
        w.m_nCart = plan;
        return w;
    }
    // Exports report `report` as if "report.xls" was chosen; the workbook written.
    std::filesystem::path Export(int report)
    {
        m_ui.saveFile = (m_files.Path() / "report.xls").string();
        m_ui.report = report;
        CIKorvo driver(m_ui);
        driver.Export();
        // Indexed by the report number. The names are spelled out here, not taken from
        // ReportFileName, so the tests also notice a change in that function. The path is returned
        // whether or not a file was written.
        static const char* const kSuffix[] = {"-ReportNesting", "-ReportParts", "-ListNestinPlan"};
        return m_files.Path() / (std::string("report") + kSuffix[report] + ".xlsx");
    }
    // Opens the workbook afresh on each call, so the tests see what is in the file. The names of
    // all its sheets are handed out on request.
    static CXlsxSheet Sheet(const std::filesystem::path& path, size_t index, std::vector<std::string>* names = nullptr)
    {
        CXlsxBook book;
        EXPECT_EQ(book.Open(path.string()), CXlsxBook::Status::Ok);
        if (names) *names = book.SheetNames();
        CXlsxSheet sheet;
        EXPECT_EQ(book.ReadSheet(index, sheet), CXlsxBook::Status::Ok);
        return sheet;
    }
    // Checks the kind of the cell as well as reading it: a number stored as text, or the reverse,
    // fails here with its row and column.
    static std::string Text(const CXlsxSheet& s, int row, int column)
    {
        const CXlsxCell& c = s.Cell(row, column);
        EXPECT_EQ(c.kind, CXlsxCell::Kind::Text) << row << "," << column;
        return c.text;
    }
    static double Number(const CXlsxSheet& s, int row, int column)
    {
        const CXlsxCell& c = s.Cell(row, column);
        EXPECT_EQ(c.kind, CXlsxCell::Kind::Number) << row << "," << column;
        return c.number;
    }

    std::vector<COrder> m_lines;
    std::vector<CCart> m_plans;
};

// Each plan has its own worksheet: nine rows of facts about the plan, a header in row 10 and the
// parts from row 11 on.
TEST_F(ExportTest, PlanSpecificationsOneWorksheetPerPlan)
{
    // A kerf other than the default, remembered because computing the length of cuts must not
    // alter the parameters; it is compared again further down.
    const float kerfBefore = m_db.m_fWidCut = 3.5f;
    const std::filesystem::path path = Export(0);
    EXPECT_TRUE(m_platform.Shown().empty());
    EXPECT_EQ(m_ui.saveProposal, "Flat");
    std::vector<std::string> names;
    const CXlsxSheet s = Sheet(path, 0, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Nesting plan No 1", "Nesting plan No 2", "Nesting plan No 3"}));

    const char* const captions[] = {"Nesting plan No", "Length, mm",       "Width, mm",
                                    "Thickness, mm",   "Quantity",         "Material",
                                    "Square of rests, sq.m", "Rests, %",   "Length of cuts, m"};
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(Text(s, r, 1), captions[r - 1]) << r;
    EXPECT_EQ(Number(s, 1, 2), 1);
    EXPECT_EQ(Number(s, 2, 2), 2800);
    EXPECT_EQ(Number(s, 5, 2), 2);
    EXPECT_EQ(Text(s, 6, 2), "Oak");
    EXPECT_DOUBLE_EQ(Number(s, 7, 2), 0.75);  // this plan's rests only, in sq.m
    EXPECT_EQ(Number(s, 8, 2), 20);
    EXPECT_GT(Number(s, 9, 2), 0);
    EXPECT_EQ(m_db.m_fWidCut, kerfBefore);  // the cut length left the parameters as they were

    const char* const headers[] = {"No", "Part number", "Length", "Width", "Quantity on the nesting plan",
                                   "Total quantity in order"};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(Text(s, 10, c), headers[c - 1]);
    // One row per part key: line 2 repeats line 0's key, part 99 names no line.
    EXPECT_EQ(Number(s, 11, 1), 1);
    EXPECT_EQ(Text(s, 11, 2), "7");
    EXPECT_DOUBLE_EQ(Number(s, 11, 3), 599.9);
    EXPECT_EQ(Number(s, 11, 5), 5);
    EXPECT_EQ(Number(s, 11, 6), 10);
    // A part of an article shows as article and number with a colon between them; one outside any
    // article shows its number alone.
    EXPECT_EQ(Text(s, 12, 2), "K:7");
    EXPECT_EQ(Number(s, 12, 5), 2);
    EXPECT_EQ(s.LastRow(), 12);

    const CXlsxSheet second = Sheet(path, 1);
    EXPECT_DOUBLE_EQ(Number(second, 7, 2), 0.64);
    EXPECT_EQ(Text(second, 11, 2), "K:8");
}

TEST_F(ExportTest, NestedPartsOneWorksheetPerMaterialInReverseOrder)
{
    const std::filesystem::path path = Export(1);
    std::vector<std::string> names;
    const CXlsxSheet pine = Sheet(path, 0, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Pine", "Oak"}));
    EXPECT_EQ(Text(pine, 1, 2), "Pine");
    EXPECT_DOUBLE_EQ(Number(pine, 2, 2), 0.64);

    const CXlsxSheet oak = Sheet(path, 1);
    EXPECT_EQ(Text(oak, 1, 1), "Material");
    EXPECT_EQ(Text(oak, 2, 1), "Square of rests, sq.m");
    EXPECT_DOUBLE_EQ(Number(oak, 2, 2), 0.75);
    EXPECT_EQ(Text(oak, 3, 5), "Nesting plan number");
    // Line 0 on plans 1 and 3, line 1 on plan 1, line 2 on plan 1.
    struct Row {
        const char* key;
        double length;
        double plan;
        double onPlan;
    } rows[] = {{"7", 599, 1, 5}, {"7", 599, 3, 1}, {"K:7", 300, 1, 2}, {"7", 200, 1, 1}};
    for (int k = 0; k < 4; ++k) {
        const int r = 4 + k;
        EXPECT_EQ(Number(oak, r, 1), k + 1);
        EXPECT_EQ(Text(oak, r, 2), rows[k].key) << r;
        EXPECT_EQ(Number(oak, r, 3), rows[k].length) << r;
        EXPECT_EQ(Number(oak, r, 5), rows[k].plan) << r;
        EXPECT_EQ(Number(oak, r, 6), rows[k].onPlan) << r;
        EXPECT_EQ(Number(oak, r, 7), 10) << r;
    }
    // Three rows of heading and four rows of parts. The part with id 99 is left out here too.
    EXPECT_EQ(oak.LastRow(), 7);
}

TEST_F(ExportTest, PlanListAndAnOrderWithoutPlans)
{
    std::filesystem::path path = Export(2);
    std::vector<std::string> names;
    CXlsxSheet s = Sheet(path, 0, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"List of nesting plans"}));
    EXPECT_EQ(Text(s, 1, 1), "Nesting plan number");
    EXPECT_EQ(Text(s, 1, 7), "Material utilization, % :");
    EXPECT_EQ(Text(s, 1, 8), "Length of cuts, m");
    // Row 1 is the header, so plan 2 stands in row 3 and plan 3 in row 4.
    EXPECT_EQ(Number(s, 3, 1), 2);
    EXPECT_EQ(Text(s, 3, 6), "Pine");
    EXPECT_EQ(Number(s, 4, 7), 80);

    // Removed first, because exporting over an existing file asks whether to replace it, and this
    // test expects no question.
    std::filesystem::remove(path);
    ASSERT_EQ(m_db.WriteCart(std::vector<CCart>{}), 1);
    path = Export(2);
    s = Sheet(path, 0);
    EXPECT_EQ(Text(s, 1, 1), "Nesting plan number");
    EXPECT_EQ(s.LastRow(), 1);
    // The other reports of an order without plans still make a workbook.
    std::vector<std::string> empty;
    // The workbook still gets one sheet, as a workbook without sheets is not valid.
    Sheet(Export(0), 0, &empty);
    EXPECT_EQ(empty.size(), 1u);
}

// One part of a written workbook, as stored.
std::string ZipPart(const std::filesystem::path& path, const char* name)
{
    // Gives an empty text when the file cannot be opened or has no such part, so the searches in
    // the caller fail instead of crashing.
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!zip) return {};
    std::string text;
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(zip, name, 0)) {
            text.resize(st.size);
            // The text is sized for the whole part and then cut to what was really read. zip_fread
            // returns -1 on failure, which the lower bound of 0 turns into an empty text.
            text.resize(static_cast<size_t>(std::max<zip_int64_t>(0, zip_fread(f, text.data(), st.size))));
            zip_fclose(f);
        }
    }
    zip_close(zip);
    return text;
}

// Checks the report first in memory, with its decimals, widths and heights, and then in the XML of
// a written file.
TEST_F(ExportTest, NumbersShowTheDecimalsOfTheUnitSettingsAndTablesFitTheirTexts)
{
    // Four different numbers of decimals, so the table below shows which setting each cell
    // follows: sizes 1, thickness 0, areas 3, cut lengths 2. Percentages have 1 and counts 0
    // whatever the settings are.
    m_db.m_nDigitSize = 1, m_db.m_nDigitThick = 0, m_db.m_nDigitSquare = 3, m_db.m_nDigitCut = 2;
    CRouteList routes;
    // The source holds pointers, so the lines, plans and routes have to outlive both calls of
    // BuildReport.
    const CExportSource source{"Flat", &m_lines, &m_plans, &routes};
    const CWorkbook specs = BuildReport(kReportPlanSpecs, source);
    const CWorksheet& plan = specs.sheets.at(0);
    const struct {
        int row, column, decimals;
    } cells[] = {{1, 2, 0}, {2, 2, 1}, {3, 2, 1}, {4, 2, 0}, {5, 2, 0}, {7, 2, 3},
                 {8, 2, 1}, {9, 2, 2}, {11, 1, 0}, {11, 3, 1}, {11, 4, 1}, {11, 5, 0}, {11, 6, 0}};
    for (const auto& c : cells) {
        const CWorkCell* cell = plan.Cell(c.row, c.column);
        // ASSERT, because the cell is read through the pointer right after.
        ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
        EXPECT_TRUE(cell->isNumber);
        EXPECT_EQ(cell->decimals, c.decimals) << c.row << "," << c.column;
    }
    EXPECT_DOUBLE_EQ(plan.Cell(11, 3)->number, 599.9) << "the value stays as it is, the format rounds";

    // Every column as wide as its entries, wrapped headers widening theirs a
    // little, and the header row as high as its wrapped lines.
    const CSheetFit fit = FitSheet(plan);
    EXPECT_GE(fit.columnWidths.at(1), std::string("Square of rests, sq.m").size());
    // The longest word of the header "Total quantity in order" must fit, since a word is not
    // broken when the text wraps.
    EXPECT_GE(fit.columnWidths.at(6), std::string("quantity").size());
    EXPECT_GE(fit.rowHeights.at(10), 2 * 15.0) << "\"Quantity on the nesting plan\" takes two lines or more";
    const CWorkbook list = BuildReport(kReportPlanList, source);
    const CSheetFit listFit = FitSheet(list.sheets.at(0));
    EXPECT_EQ(list.sheets.at(0).Cell(2, 7)->decimals, 1) << "utilization in percent";
    EXPECT_GE(listFit.rowHeights.at(1), 2 * 15.0) << "\"Material utilization, % :\" wraps";
    // No entry in the map means that no height is set for the row.
    EXPECT_EQ(listFit.rowHeights.count(2), 0u) << "rows of numbers keep the default height";

    // Written: the formats, widths and heights are in the file, and printing
    // fits each table to the page width, so no column lands alone on a page.
    const std::filesystem::path path = Export(2);
    const std::string styles = ZipPart(path, "xl/styles.xml");
    for (const char* code : {"formatCode=\"0.0\"", "formatCode=\"0.00\"", "formatCode=\"0\""})
        EXPECT_NE(styles.find(code), std::string::npos) << code;
    const std::string sheet = ZipPart(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("fitToPage=\"1\""), std::string::npos);
    EXPECT_NE(sheet.find("customWidth=\"1\""), std::string::npos);
    EXPECT_NE(sheet.find("customHeight=\"1\""), std::string::npos);
    EXPECT_DOUBLE_EQ(Number(Sheet(path, 0), 2, 7), 80) << "still a number";
}

// The leading "=" must not turn the material's name into a formula: the cell keeps the full text,
// while the sheet name has its forbidden characters replaced and is cut to 31 characters. Sheet
// index 1 is material 0, because the materials come in reverse order.
TEST_F(ExportTest, TextsStayTextsAndNamesBecomeValidSheetNames)
{
    m_db.m_arMaterial[0].m_strName = "=SUM(A1:A2)";
    m_db.m_arMaterial[1].m_strName = "Oak/Pine [mix] with a rather long name";
    std::vector<std::string> names;
    const CXlsxSheet s = Sheet(Export(1), 1, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Oak_Pine _mix_ with a rather lo", "=SUM(A1_A2)"}));
    EXPECT_EQ(Text(s, 1, 2), "=SUM(A1:A2)");
}

// The question is about the name the export makes, not about the "report.xls" that was chosen, so
// the file in the way is created under the made name.
TEST_F(ExportTest, ExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const std::filesystem::path path = m_files.Path() / "report-ReportParts.xlsx";
    WriteFileBytes(path, "keep me");
    m_platform.ExpectMessage(StrId::MsgReplaceFile, IDNO);
    Export(1);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(ReadFileBytes(path), "keep me");
    // Nothing is written under the chosen name either.
    EXPECT_TRUE(std::filesystem::exists(m_files.Path() / "report.xls") == false);

    m_platform.ExpectMessage(StrId::MsgReplaceFile, IDYES);
    m_ui.openAfter = true;
    Export(1);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(Sheet(path, 0).Cell(1, 1).text, "Material");
    // The desktop gets the path of the workbook that was written, and gets it once.
    EXPECT_EQ(m_ui.opened, (std::vector<std::string>{path.string()}));
}

TEST_F(ExportTest, FailuresAndCancelsAreToldOrChangeNothing)
{
    // The folder does not exist, so the workbook cannot be created and the export has to say so.
    m_ui.saveFile = (m_files.Path() / "missing" / "report.xlsx").string();
    m_platform.ExpectMessage(StrId::MsgWorkbookNotWritten);
    {
        CIKorvo driver(m_ui);
        driver.Export();
    }
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(m_platform.Shown()[0].icon, MsgIcon::Stop);

    // Cancel in the save dialog or in the export dialog writes nothing.
    m_platform.ClearShown();
    // An empty answer stands for Cancel in the save dialog.
    m_ui.saveFile.clear();
    {
        CIKorvo driver(m_ui);
        driver.Export();
    }
    // A name is given again, so that only the cancelled export dialog can stop this run.
    m_ui.saveFile = (m_files.Path() / "report").string();
    m_ui.reportChosen = false;
    {
        CIKorvo driver(m_ui);
        driver.Export();
    }
    EXPECT_TRUE(m_platform.Shown().empty());
    // Covers all three runs, including the failed one, which must not leave a partial file or
    // create the folder.
    EXPECT_TRUE(std::filesystem::is_empty(m_files.Path()));
}

// An order name that is not in the database is treated like an order without plans: the list is
// still written, with its header row alone.
TEST_F(ExportTest, OrderThatCannotBeReadGivesEmptyReports)
{
    m_db.m_strOrderName = "No such order";
    std::vector<std::string> names;
    const CXlsxSheet s = Sheet(Export(2), 0, &names);
    EXPECT_EQ(s.LastRow(), 1);
}

}  // namespace
