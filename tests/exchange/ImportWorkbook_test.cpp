// The workbook import: a workbook as office programs save it (shared and
// inline strings, rich text, numbers in text columns, cells without their
// reference), the end at the first empty row, the progress window, and the
// workbooks it cannot read.
#include <zip.h>

#include <map>

#include "CXlsxBook.h"
#include "ExchangeTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Writes a zip archive of the given entries.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE empties an archive that already stands at the path. The row number test writes
    // rows.xlsx once per case and relies on this, since otherwise entries of the case before could
    // remain.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // An ASSERT in a helper leaves the helper and not the calling test, so after a failure here
    // the test still runs on without a usable workbook.
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, text] : entries) {
        // The last argument 0 tells libzip not to free the buffer. It keeps only the pointer, so
        // the strings in `entries` must live until zip_close has read them. They do, because the
        // caller's map outlives this call.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    // The archive is written to disk here, not by zip_file_add, so an unwritable path or a broken
    // source shows up as a failure of this call.
    ASSERT_EQ(zip_close(archive), 0);
}

// A workbook of one worksheet in the form LibreOffice saves: relationships,
// shared strings, styled cells, numbers typed "n".
void WriteWorkbook(const std::filesystem::path& path, const std::string& rows, const std::string& shared)
{
    // The prefix r must be bound in the workbook part, because its sheets name their relationship
    // as r:id. The same string serves the worksheets and the shared strings.
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // Trace of the first tab: "Orders" has r:id rId2, rId2 targets worksheets/sheet2.xml, and that
    // part holds `rows`. The second tab "Other" leads through rId3 to sheet1.xml, which holds a
    // lone ord_begin. A reader that went by file name or by the order of the relationships would
    // pick the wrong part. `rows` and `shared` are pasted in as raw XML, so callers must pass
    // well-formed elements.
    WriteZip(path,
             {{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
              {"_rels/.rels",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
               "Target=\"xl/workbook.xml\"/></Relationships>"},
              {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook " + ns +
                                      "><sheets><sheet name=\"Orders\" sheetId=\"1\" state=\"visible\" "
                                      "r:id=\"rId2\"/><sheet name=\"Other\" sheetId=\"2\" r:id=\"rId3\"/>"
                                      "</sheets></workbook>"},
              {"xl/_rels/workbook.xml.rels",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
               "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
               "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
               "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
               "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
               "relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
              {"xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst " + ns + ">" + shared +
                                           "</sst>"},
              // The first tab's part is sheet2.xml: the relationship decides, not the file name.
              {"xl/worksheets/sheet2.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + ns +
                                               "><sheetData>" + rows + "</sheetData></worksheet>"},
              {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + ns +
                                               "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>"
                                               "ord_begin</t></is></c></row></sheetData></worksheet>"}});
}

// Builds a cell that holds a shared string. `index` counts from 0 in the order of the si elements
// passed as `shared`, so S("B1", 1) gives the second of them.
std::string S(const char* ref, int index)
{
    return std::string("<c r=\"") + ref + "\" s=\"1\" t=\"s\"><v>" + std::to_string(index) + "</v></c>";
}
// Builds a number cell. The value is passed as text, so the test fixes the exact digits in the
// file, such as 560.5, and no float formatting gets in between.
std::string N(const char* ref, const char* value)
{
    return std::string("<c r=\"") + ref + "\" s=\"0\" t=\"n\"><v>" + value + "</v></c>";
}
// Builds a cell that carries its own text and needs no shared string table. The text is not
// escaped here, so an ampersand must be passed as &amp;.
std::string Inline(const char* ref, const char* text)
{
    return std::string("<c r=\"") + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// Adds to the exchange fixture a way to import a workbook built in memory and to read back the
// percentages that the progress window showed.
class ImportWorkbookTest : public ExchangeTest {
protected:
    // Writes the workbook into the test's folder, lets the scripted user interface answer the file
    // question with it and runs a whole import. A message that a test expects besides the summary
    // has to be announced before this call, because the import has already ended when it returns.
    void ImportWorkbook(const std::string& rows, const std::string& shared, const std::string& name = "in.xlsx")
    {
        const std::filesystem::path path = m_files.Path() / name;
        WriteWorkbook(path, rows, shared);
        m_ui.openFile = path.string();
        if (m_expectSummary) m_platform.ExpectMessage(StrId::MsgImportSummary);
        CIKorvo driver(m_ui);
        driver.Import();
        // Takes the summary out before the test looks at the messages, so that Shown() is empty
        // after an import that went well.
        TakeSummary();
    }
    // Returns the texts of the percent events in the order shown. The prefix "percent:" has 8
    // characters, and the padding behind it is kept: "percent: 50 %" gives " 50 %".
    std::vector<std::string> Percents() const
    {
        std::vector<std::string> out;
        for (const std::string& e : m_ui.progress.events)
            if (e.rfind("percent:", 0) == 0) out.push_back(e.substr(8));
        return out;
    }
    // Shared strings 0..: keywords and names used below.
    const std::string kShared =
        "<si><t>ord_begin</t></si><si><t>Flat</t></si><si><t>mat_begin</t></si>"
        "<si><r><t>Oak </t></r><r><rPr><b/></rPr><t>16</t></r></si><si><t>dtl</t></si>"
        "<si><t>ABS</t></si><si><t>Side</t></si><si><t>mat_end</t></si><si><t>ord_end</t></si>"
        "<si><t xml:space=\"preserve\">3</t></si><si><t>mnf</t></si><si><t>Box</t></si>";
};

TEST_F(ImportWorkbookTest, LibreOfficeWorkbookIsReadRowByRowUpToTheFirstEmptyRow)
{
    const std::string rows =
        "<row r=\"1\">" + S("A1", 0) + S("B1", 1) + Inline("C1", "Mr &amp; Mrs Smith") + N("D1", "2") + "</row>" +
        "<row r=\"2\">" + S("A2", 2) + S("B2", 3) + "</row>" +
        // Part number as a number, fibre 2.9, quantity as a text, cells after G without references.
        "<row r=\"3\">" + S("A3", 4) + N("B3", "105") + N("C3", "720") + N("D3", "560.5") + N("E3", "16") +
        N("F3", "2.9") + S("G3", 9) + "<c t=\"s\"><v>5</v></c><c/><c/><c/><c t=\"s\"><v>6</v></c></row>" +
        "<row r=\"4\">" + S("A4", 4) + N("B4", "105.7") + N("C4", "400") + N("D4", "300") + N("E4", "16") +
        N("F4", "0") + N("G4", "1") + "</row>" +
        "<row r=\"5\">" + S("A5", 7) + "</row>" + "<row r=\"6\">" + S("A6", 8) + "</row>" +
        // Row 7 is empty; the order after it is not read.
        "<row r=\"8\">" + S("A8", 0) + Inline("B8", "Never") + "</row><row r=\"9\">" + S("A9", 8) + "</row>";
    ImportWorkbook(rows, kShared);
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // message, so the index 0 is valid.
    EXPECT_TRUE(m_platform.Shown().empty()) << m_platform.Shown()[0].text;
    // The order Never stands behind the gap at row 7, so a file of that name would mean that
    // reading went on past the empty row.
    EXPECT_FALSE(std::filesystem::exists(File("Never.kvr")));

    const std::vector<COrder> lines = ReadLines("Flat");
    // The file holds "Mr &amp; Mrs Smith", so the entity must have been decoded on the way in.
    EXPECT_EQ(m_db.GetOrderData(), "Mr & Mrs Smith");
    ASSERT_EQ(lines.size(), 2u);
    const int oak = MaterialIndex("Oak 16");
    // The name "Oak 16" comes from a rich text string of two runs, "Oak " and "16". It is found
    // only if the runs are joined and the blank at the end of the first one is kept.
    ASSERT_GE(oak, 0);
    EXPECT_EQ(lines[0].m_szNumber, "105");
    EXPECT_FLOAT_EQ(lines[0].m_fWidth, 560.5f);
    // The cell holds 2.9: the fraction is cut off, where rounding would give 3.
    EXPECT_EQ(lines[0].m_byFibre, 2);
    // The quantity is the shared string "3", so a number stored as text has to be accepted in a
    // number column.
    EXPECT_EQ(lines[0].m_nAmount, 3);
    // The total is the quantity times the number in D1 of the order row: 3 * 2 = 6.
    EXPECT_EQ(lines[0].m_nAmAll, 6);
    EXPECT_EQ(lines[0].m_nMaterial, oak);
    // Only column H names an edge, so the first flag is set and the three empty cells behind it
    // leave theirs at 0.
    EXPECT_EQ(lines[0].m_abEdge, (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(lines[0].m_anEdge[0], m_db.GetDataIndex(CEdge("ABS", 0, 0)));
    EXPECT_EQ(lines[0].m_szName, "Side");
    // A part number typed as a number loses its fraction too: 105.7 becomes the text "105".
    EXPECT_EQ(lines[1].m_szNumber, "105");

    // The last used row is 9: the bar runs to 9, one step per record read.
    const std::vector<std::string>& events = m_ui.progress.events;
    // Guards the fixed indices below, which would otherwise reach past the end of a short list.
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events[0], "opened");
    EXPECT_EQ(events[1], "message:Data import is in progress. Please wait!");
    EXPECT_EQ(events[2], "percent:  0 %");
    EXPECT_EQ(events[3], "range:0-9");
    // Rows 1 to 6 take one step each. Reading ends at the missing row 7, so the bar stops at 6 of
    // 9 and rows 8 and 9 add nothing.
    EXPECT_EQ(std::count(events.begin(), events.end(), "step"), 6);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(ImportWorkbookTest, WorkbookSavedByLibreOfficeCalc)
{
    // Saved by Calc from the CSV beside it: texts as shared strings, numbers
    // typed as numbers, the part number 105 a number, names in Cyrillic.
    m_ui.openFile = std::string(KORVO_EXCHANGE_FIXTURES) + "/libreoffice-order.xlsx";
    // The helper of the fixture would write a new workbook, so this test sets the file, announces
    // the summary and runs the driver itself.
    m_platform.ExpectMessage(StrId::MsgImportSummary);
    CIKorvo driver(m_ui);
    driver.Import();
    TakeSummary();
    EXPECT_TRUE(m_platform.Shown().empty());
    const std::vector<COrder> lines = ReadLines("Flat");
    EXPECT_EQ(m_db.GetOrderData(), "Mr Smith");
    ASSERT_EQ(lines.size(), 2u);
    // The cell is numeric, yet the part number has to come back as "105" with no decimals. The
    // second part has the text "A7" in the same column, so both kinds of cell must work side by
    // side.
    EXPECT_EQ(lines[0].m_szNumber, "105");
    EXPECT_EQ(lines[0].m_szName, "Боковина");
    EXPECT_FLOAT_EQ(lines[0].m_fWidth, 560.5f);
    EXPECT_EQ(lines[0].m_nAmAll, 6);
    // The material is looked up by its Cyrillic name, which therefore has to survive both the
    // import and the storing.
    EXPECT_EQ(lines[0].m_nMaterial, MaterialIndex("Дуб 16"));
    EXPECT_EQ(lines[1].m_szNumber, "A7");
    EXPECT_EQ(lines[1].m_nAmAll, 2);
}

TEST_F(ImportWorkbookTest, PercentTextCountsRowsOfTheWorksheet)
{
    // The texts are inline, so this workbook needs no shared strings and the table can stay empty.
    std::string rows;
    for (int r = 1; r <= 10; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\">" + Inline(("A" + std::to_string(r)).c_str(), "sheet_begin") +
                "</row>";
    ImportWorkbook(rows, "");
    const std::vector<std::string> percents = Percents();
    // Ten rows give eleven texts: the 0 % shown at the start and one after each row. Index 5 is
    // therefore the state after five of ten rows, 50 %. The numbers are padded to three
    // characters.
    ASSERT_EQ(percents.size(), 11u);
    EXPECT_EQ(percents[0], "  0 %");
    EXPECT_EQ(percents[5], " 50 %");
    EXPECT_EQ(percents[10], "100 %");
}

TEST_F(ImportWorkbookTest, EmptyWorksheetOpensAndClosesTheProgress)
{
    // With no rows there is no last row to measure against. The window must still open, show its
    // first text and close again.
    ImportWorkbook("", "");
    EXPECT_TRUE(m_platform.Shown().empty());
    EXPECT_EQ(m_ui.progress.events.front(), "opened");
    EXPECT_EQ(m_ui.progress.events.back(), "closed");
    EXPECT_EQ(Percents(), (std::vector<std::string>{"  0 %"}));
}

TEST_F(ImportWorkbookTest, RefusedRowsNameTheirRow)
{
    // These two rows open the order Flat and its material Oak 16. They are valid, so a refusal in
    // the cases that put them in front can only come from row 3.
    const std::string order = "<row r=\"1\">" + S("A1", 0) + S("B1", 1) + "</row><row r=\"2\">" + S("A2", 2) +
                              S("B2", 3) + "</row>";
    // A part line without quantity; then a keyword that is none.
    m_platform.ExpectMessage(StrId::MsgInvalidLine);
    // Row 3 ends with the thickness in E, so the quantity in G is missing. Row 4 would close the
    // order properly, which shows that the import does not skip the bad line and carry on.
    ImportWorkbook(order + "<row r=\"3\">" + S("A3", 4) + N("B3", "1") + N("C3", "720") + N("D3", "560") +
                       N("E3", "16") + "</row><row r=\"4\">" + S("A4", 8) + "</row>",
                   kShared);
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].text, Line183(3));
    EXPECT_EQ(m_ui.progress.events.back(), "closed");
    // The order had been opened before the bad line, but a refused import must not leave a file of
    // it behind.
    EXPECT_FALSE(std::filesystem::exists(File("Flat.kvr")));

    // Messages pile up over the imports of one test, so they are cleared to let the next count of
    // 1 stand for the next import alone.
    m_platform.ClearShown();
    m_platform.ExpectMessage(StrId::MsgInvalidLine);
    // Keywords are matched with their case, so ORD_BEGIN is not ord_begin and row 1 is refused.
    ImportWorkbook("<row r=\"1\">" + Inline("A1", "ORD_BEGIN") + "</row>", "");
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].text, Line183(1));

    // A name the stored code page cannot hold would be stored as "?".
    m_platform.ClearShown();
    m_platform.ExpectMessage(StrId::MsgInvalidLine);
    // The quantity and the other numbers are valid here, which leaves the name in L3 as the reason
    // for the refusal.
    ImportWorkbook(order + "<row r=\"3\">" + S("A3", 4) + N("B3", "1") + N("C3", "720") + N("D3", "560") +
                       N("E3", "16") + N("F3", "0") + N("G3", "1") + Inline("L3", "部件") + "</row>",
                   kShared);
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].text, Line183(3));
}

TEST_F(ImportWorkbookTest, StoredArticleWithoutMaterialIsRefused)
{
    CInfo header;
    COrder part;
    part.m_szNumber = "1";
    part.m_fLength = part.m_fWidth = 100;
    part.m_fThick = 16;
    part.m_nAmount = 2;
    // Stores the article Box with one part of quantity 2, so that the mnf rows below have
    // something to refer to.
    ASSERT_EQ(m_db.WriteOrderData("Box", "", header, {}, {part}, CDataBase::kModeArticle), 1);
    // Taken before the import, to prove below that the refused article added no nameless material
    // to the list.
    const size_t materials = m_db.m_arMaterial.size();
    // No "mat_begin" yet: the article would take a material without a name.
    m_platform.ExpectMessage(StrId::MsgInvalidLine);
    // Index 10 is mnf and 11 is Box, so row 2 asks for two pieces of the stored article directly
    // after the order line.
    ImportWorkbook("<row r=\"1\">" + S("A1", 0) + S("B1", 1) + "</row><row r=\"2\">" + S("A2", 10) + S("B2", 11) +
                       N("C2", "2") + "</row>",
                   kShared);
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].text, Line183(2));
    EXPECT_EQ(m_db.m_arMaterial.size(), materials);

    // After a material block the article takes that material.
    m_platform.ClearShown();
    ImportWorkbook("<row r=\"1\">" + S("A1", 0) + S("B1", 1) + "</row><row r=\"2\">" + S("A2", 2) + S("B2", 3) +
                       "</row><row r=\"3\">" + S("A3", 10) + S("B3", 11) + N("C3", "2") + "</row><row r=\"4\">" +
                       S("A4", 8) + "</row>",
                   kShared);
    EXPECT_TRUE(m_platform.Shown().empty());
    const std::vector<COrder> lines = ReadLines("Flat");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_nMaterial, MaterialIndex("Oak 16"));
    // Two articles with two parts each give 4. The order row has no number of its own here and
    // counts once.
    EXPECT_EQ(lines[0].m_nAmAll, 4);
}

TEST_F(ImportWorkbookTest, WorkbooksThatCannotBeReadAreToldInAMessage)
{
    // Each case is a file name, the bytes written under it and the string id of the message that
    // the import has to show.
    struct Case {
        const char* name;
        std::string bytes;
        int message;
    } cases[] = {
        {"old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'), StrId::MsgOldWorkbook},
        {"text.xlsx", "ord_begin\tFlat\n", StrId::MsgBadWorkbook},
        {"empty.XLSX", "", StrId::MsgBadWorkbook},
    };
    // The length 8 is given for the first string and 504 zero bytes follow, so old.xls is 512
    // bytes long. The last case has its extension in capitals and must lead to a workbook message
    // just the same.
    for (const Case& c : cases) {
        m_platform.ClearShown();
        m_platform.ExpectMessage(c.message);
        const std::filesystem::path path = m_files.Path() / c.name;
        WriteFileBytes(path, c.bytes);
        m_ui.openFile = path.string();
        // Without this the closing event of the case before would satisfy the check on the last
        // event below.
        m_ui.progress.events.clear();
        CIKorvo driver(m_ui);
        driver.Import();
        ASSERT_EQ(m_platform.Shown().size(), 1u) << c.name;
        EXPECT_EQ(m_platform.Shown()[0].stringId, c.message) << c.name;
        // The user has to learn which file was meant, so the text must contain its name.
        EXPECT_NE(m_platform.Shown()[0].text.find(c.name), std::string::npos);
        // The progress window is gone before the message.
        EXPECT_EQ(m_ui.progress.events.back(), "closed") << c.name;
    }
    // A zip without a workbook in it.
    const std::filesystem::path path = m_files.Path() / "nobook.xlsx";
    // This archive opens without error but has neither relationships nor a workbook part. It fails
    // at a later step than a file that is no zip, and must give the same message.
    WriteZip(path, {{"readme.txt", "nothing"}});
    m_platform.ClearShown();
    m_platform.ExpectMessage(StrId::MsgBadWorkbook);
    m_ui.openFile = path.string();
    CIKorvo driver(m_ui);
    driver.Import();
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].stringId, StrId::MsgBadWorkbook);
}

// Row numbers past a worksheet's last row are damage, also when the next
// row, without a number of its own, would follow the largest int.
TEST_F(ImportWorkbookTest, RowNumbersPastTheLastRowAreDamage)
{
    // The cell calls itself A1 in the row 1048576 too, and that case is expected to be Ok. A
    // cell's row number is thus held to the limit but not compared with the row around it.
    const std::string cell = Inline("A1", "ord_begin");
    struct Case {
        const char* what;
        std::string rows;
        CXlsxBook::Status status;
    } cases[] = {
        {"last row", "<row r=\"1048576\">" + cell + "</row>", CXlsxBook::Status::Ok},
        {"largest int, then a row", "<row r=\"2147483647\"></row><row>" + cell + "</row>",
         CXlsxBook::Status::Damaged},
        {"last row, then a row", "<row r=\"1048576\"></row><row></row>", CXlsxBook::Status::Damaged},
        {"past int", "<row r=\"99999999999\"></row>", CXlsxBook::Status::Damaged},
        {"cell past the last row", "<row r=\"1\"><c r=\"A1048577\"><v>1</v></c></row>",
         CXlsxBook::Status::Damaged},
    };
    // A row without a number follows the one before it: after 1048576 that gives 1048577, one too
    // many, and after 2147483647 the addition itself would overflow an int. The number 99999999999
    // does not even fit into one.
    for (const Case& c : cases) {
        const std::filesystem::path path = m_files.Path() / "rows.xlsx";
        WriteWorkbook(path, c.rows, "");
        // The book is local to the loop, so it is gone before the next case writes the same file
        // again.
        CXlsxBook book;
        // Opening succeeds in the damaged cases as well, since row numbers are not judged until
        // ReadSheet goes through the rows of the first tab.
        ASSERT_EQ(book.Open(path.string()), CXlsxBook::Status::Ok) << c.what;
        CXlsxSheet sheet;
        EXPECT_EQ(book.ReadSheet(0, sheet), c.status) << c.what;
    }
}

}  // namespace
