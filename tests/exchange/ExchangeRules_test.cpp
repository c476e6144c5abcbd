// Field splitting, the number rules of exchange fields, the record checks,
// the material list, cell addresses, report file names and sheet names.
#include <gtest/gtest.h>

#include <cmath>

#include "CExportReports.h"
#include "CIKorvo.h"
#include "CScriptedPlatform.h"
#include "CWorkbook.h"
#include "ExchangeText.h"
#include "RcrStringIds.h"

namespace {

// GetData takes the first field off the string it is given, so the line is passed by value and the
// caller's text stays whole. Asking for more fields than the line has is allowed and gives empty
// ones.
std::vector<std::string> Fields(std::string line, int count)
{
    std::vector<std::string> fields;
    for (int i = 0; i < count; ++i) fields.push_back(CIKorvo::GetData(line));
    return fields;
}

TEST(ExchangeFields, SplitAtTabsWithEmptyFieldsAndNothingTrimmed)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Fields("a\t\tb", 5), (V{"a", "", "b", "", ""}));
    EXPECT_EQ(Fields("whole line", 2), (V{"whole line", ""}));
    EXPECT_EQ(Fields(" a \t b ", 2), (V{" a ", " b "}));
    // A trailing tab gives an empty field, the same result as a field that is missing, so a reader
    // cannot tell the two apart.
    EXPECT_EQ(Fields("a\t", 3), (V{"a", "", ""}));
    EXPECT_EQ(Fields("", 2), (V{"", ""}));
}

// Each text is read by both functions. They part where a whole number ends early: "1e3" is 1 as a
// whole number, which stops at the letter, and 1000 as a decimal, which takes the exponent. Text
// with no leading number gives 0, not an error, and a whole number too large for 64 bits stops at
// INT64_MAX.
TEST(ExchangeFields, NumbersReadAsTheirLeadingText)
{
    struct Case {
        const char* text;
        int64_t whole;
        double decimal;
    } cases[] = {
        {"42", 42, 42},          {"  -7", -7, -7},          {"+3", 3, 3},
        {"2.9", 2, 2.9},         {"12abc", 12, 12},         {"abc", 0, 0},
        {"", 0, 0},              {"-", 0, 0},               {"1e3", 1, 1000},
        {".5", 0, 0.5},          {"5.", 5, 5},              {"1.5e", 1, 1.5},
        {"nan", 0, 0},           {"inf", 0, 0},             {"0x10", 0, 0},
        {"65537", 65537, 65537}, {"99999999999999999999", INT64_MAX, 1e20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadWhole(c.text), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(ReadDecimal(c.text), c.decimal) << c.text;
    }
    // Too large a decimal stops at the largest double instead of becoming infinite, and too small
    // a one becomes 0.
    EXPECT_EQ(ReadDecimal("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadDecimal("1e-999"), 0);
    // Cut towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(TruncateWhole(105.7), 105);
    EXPECT_EQ(TruncateWhole(-2.9), -2);
    EXPECT_EQ(NumberText(105), "105");
    EXPECT_EQ(NumberText(2.5), "2.5");
}

// The index is the keyword's place in the list. Other case or a blank on either side makes a text
// unknown, which gives -1.
TEST(ExchangeFields, KeywordsCompareExactly)
{
    EXPECT_EQ(KeywordIndex("mnf_begin"), 0);
    EXPECT_EQ(KeywordIndex("dtl"), 10);
    EXPECT_EQ(KeywordIndex("direct"), 18);
    for (const char* no : {"DTL", "dtl ", " dtl", "", "Dtl"}) EXPECT_EQ(KeywordIndex(no), -1) << no;
    EXPECT_EQ(CIKorvo::GetAddrCell("B", 7), "B7");
    EXPECT_EQ(CIKorvo::GetAddrCell("AA", 1000), "AA1000");
}

// Builds a part line from the values that the checks look at. The amount and the fibre are
// narrowed to the types of their fields.
COrder Part(float length, float width, float thick, const char* number, int amount, int fibre)
{
    COrder o;
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_fThick = thick;
    o.m_szNumber = number;
    o.m_szName = "name";
    o.m_nAmount = static_cast<int16_t>(amount);
    o.m_byFibre = static_cast<uint8_t>(fibre);
    return o;
}

// The first case sits exactly on the limits (12000 by 12000, thickness 60, fibre 3) and passes.
// The others each break one rule, so a wrong result points to its check. NAN is among them because
// comparisons with it are false: a test written as "too large or too small" would let it through.
TEST(ExchangeChecks, PartLines)
{
    CScriptedPlatform platform;
    // Each refusal shows a message, which needs an answer.
    platform.AnswerAnyMessage(IDOK);
    struct Case {
        COrder line;
        bool ok;
    } cases[] = {
        {Part(12000, 12000, 60, "1", 1, 3), true},
        {Part(12000.01f, 100, 16, "1", 1, 0), false},
        {Part(100, 100, 60.01f, "1", 1, 0), false},
        {Part(0, 100, 16, "1", 1, 0), false},
        {Part(100, 0, 16, "1", 1, 0), false},
        {Part(100, 100, 0, "1", 1, 0), false},
        {Part(100, 100, 16, "", 1, 0), false},
        {Part(100, 100, 16, "1", 0, 0), false},
        {Part(100, 100, 16, "1", 1, 4), false},
        {Part(NAN, 100, 16, "1", 1, 0), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Messages pile up in the platform, so they are cleared for each case; otherwise the count
        // of one would fail from the second refusal on.
        platform.ClearShown();
        EXPECT_EQ(CIKorvo::CheckMember(cases[i].line, 12), cases[i].ok) << i;
        if (cases[i].ok) {
            EXPECT_TRUE(platform.Shown().empty()) << i;
        } else {
            ASSERT_EQ(platform.Shown().size(), 1u) << i;
            EXPECT_EQ(platform.Shown()[0].stringId, StrId::MsgInvalidLine);
            EXPECT_EQ(platform.Shown()[0].text, "Invalid file format. Error in line12");
            EXPECT_EQ(platform.Shown()[0].icon, MsgIcon::Stop);
        }
    }
}

// The last three arguments of CSheet are varied one at a time: the fourth may be 1 but not 2, the
// fifth is the material index, where -1 means none, and the sixth is the amount, which may not be
// 0.
TEST(ExchangeChecks, NamesSheetsAndRests)
{
    CScriptedPlatform platform;
    platform.AnswerAnyMessage(IDOK);
    EXPECT_TRUE(CIKorvo::CheckMember(std::string("Oak"), 1));
    EXPECT_FALSE(CIKorvo::CheckMember(std::string(), 1));

    EXPECT_TRUE(CIKorvo::CheckMember(CSheet(2800, 2070, 16, 1, 0, 1), 1));
    EXPECT_FALSE(CIKorvo::CheckMember(CSheet(2800, 2070, 16, 0, -1, 1), 1));  // no material block
    EXPECT_FALSE(CIKorvo::CheckMember(CSheet(2800, 2070, 16, 0, 0, 0), 1));
    EXPECT_FALSE(CIKorvo::CheckMember(CSheet(2800, 2070, 16, 2, 0, 1), 1));
    EXPECT_FALSE(CIKorvo::CheckMember(CSheet(12001, 2070, 16, 0, 0, 1), 1));

    CSheetWaste rest;
    rest.m_fLength = 500;
    rest.m_fWidth = 400;
    rest.m_fThick = 16;
    rest.m_nMaterial = 0;
    rest.m_nAmount = 0;  // not tested for a rest
    EXPECT_TRUE(CIKorvo::CheckMember(rest, 1));
    // The same rest that has just passed, with the material alone changed, so the refusal can come
    // from nothing else.
    rest.m_nMaterial = -1;
    EXPECT_FALSE(CIKorvo::CheckMember(rest, 1));
}

// The first entry wins: the second "Oak" is dropped with its cost of 2. "oak" counts as another
// name, because case matters here.
TEST(ExchangeChecks, MaterialListKeepsOneOfEachExactName)
{
    CScriptedPlatform platform;
    std::vector<CMaterial> list;
    CMaterial oak("Oak");
    oak.m_fCost = 1;
    CIKorvo::AddMaterial(oak, list);
    CMaterial again("Oak");
    again.m_fCost = 2;
    CIKorvo::AddMaterial(again, list);
    CIKorvo::AddMaterial(CMaterial("oak"), list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].m_fCost, 1);
    EXPECT_EQ(list[1].m_strName, "oak");
}

// One .xls or .xlsx is cut, in either case, and only at the end of the path: "a.xls.xls" keeps its
// first one, and folder names stay as they are. A file named just ".xls" is left whole, as cutting
// it would leave no name.
TEST(ExportNames, ReportFileNamesCutTheExtensionOnlyAtTheEnd)
{
    struct Case {
        const char* chosen;
        int report;
        const char* saved;
    } cases[] = {
        {"/work/report.xls", 1, "/work/report-ReportParts.xlsx"},
        {"/work/report", 1, "/work/report-ReportParts.xlsx"},
        {"/work/report.xlsx", 0, "/work/report-ReportNesting.xlsx"},
        {"/work/Report.XLSX", 2, "/work/Report-ListNestinPlan.xlsx"},
        {"/work/a.xls.xls", 0, "/work/a.xls-ReportNesting.xlsx"},
        {"/work/my.xlsfiles/report", 1, "/work/my.xlsfiles/report-ReportParts.xlsx"},
        {"/work/old.xls/report.xls", 1, "/work/old.xls/report-ReportParts.xlsx"},
        {"/work/.xls", 1, "/work/.xls-ReportParts.xlsx"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReportFileName(c.chosen, c.report), c.saved) << c.chosen;
}

TEST(ExportNames, SheetNamesAreValidAndUnique)
{
    const std::vector<std::string> taken = {"Oak", "Pine"};
    EXPECT_EQ(ValidSheetName("Birch", taken, "Sheet"), "Birch");
    EXPECT_EQ(ValidSheetName("a[b]c:d*e?f/g\\h", {}, "Sheet"), "a_b_c_d_e_f_g_h");
    EXPECT_EQ(ValidSheetName(std::string(40, 'x'), {}, "Sheet"), std::string(31, 'x'));
    // Names are compared without regard to case, since a workbook cannot hold both "Oak" and
    // "OAK".
    EXPECT_EQ(ValidSheetName("OAK", taken, "Sheet"), "OAK (2)");
    EXPECT_EQ(ValidSheetName("", {}, "Sheet"), "Sheet");
    EXPECT_EQ(ValidSheetName("'quoted'", {}, "Sheet"), "quoted");
    // The limit of 31 counts characters, not bytes. These letters take two bytes each in UTF-8, so
    // a cut by bytes would come far too early and could split a letter.
    const std::string cyrillic = "Дуб натуральный шпонированный 16 мм";  // 35 characters
    const std::string cut = ValidSheetName(cyrillic, {}, "Sheet");
    EXPECT_EQ(cut, "Дуб натуральный шпонированный 1");
    // The number has to fit within the limit too: " (2)" takes 4 characters, so the name is cut to
    // 27 to make 31 again.
    const std::string longTaken(31, 'x');
    const std::string second = ValidSheetName(longTaken, {longTaken}, "Sheet");
    EXPECT_EQ(second, std::string(27, 'x') + " (2)");
}

}  // namespace
