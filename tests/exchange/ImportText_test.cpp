// The exchange file import: a whole file of every kind of record, the stop at
// a refused line, and the checks that keep outside data out of the database.
#include "ExchangeTestSupport.h"
#include "RcrStringIds.h"

namespace {

using ImportTextTest = ExchangeTest;

// Every kind of record once: a stored article, an order of one material with
// a loose part and that article, stock, and cutting parameters. One line ends
// with CR LF; a part name is in the stored code page (Windows-1251).
const char* const kWholeFile =
    "mnf_begin\tCupboard\tKitchen cupboard\n"                  // 1
    "dtl\tS1\t720\t560\t16\t0\t2\t\t\t\t\tSide\r\n"            // 2
    "dtl\tT1\t600\t560\t16\t1\t1\tABS 2\t\t\tABS 2\t\xD8\xEA\xE0\xF4\n"  // 3
    "mnf_end\n"                                                // 4
    "ord_begin\tFlat 12\tMr Smith\t3\n"                        // 5
    "mat_begin\tOak 16\n"                                      // 6
    "dtl\t7\t400.5\t300\t16\t2\t4\t\t\t\t\tShelf\n"            // 7
    "mnf\tCupboard\t2\n"                                       // 8
    "mat_end\n"                                                // 9
    "ord_end\n"                                                // 10
    "mat_begin\tOak 16\n"                                      // 11
    "sheet_begin\n"                                            // 12
    "sht\t2800\t2070\t16\t0\t5\n"                              // 13
    "sht\t2800\t2070\t16\t0\t3\n"                              // 14
    "rst\t900\t400\t16\t1\n"                                   // 15
    "sheet_end\n"                                              // 16
    "mat_end\n"                                                // 17
    "param_begin\n"                                            // 18
    "dist_border\t10\t11\t12\t13\n"                            // 19
    "width_cut\t4.4\n"                                         // 20
    "dist_cut\t0\n"                                            // 21
    "dif_size\t2\n"                                            // 22
    "direct\t1\n"                                              // 23
    "param_end\n";                                             // 24

// The text holds one article, one order using it, then stock and cutting parameters. The checks
// first look at what the import left in memory, then empty the material, sheet and rest lists and
// load them again, so a value that was never saved would show up.
TEST_F(ImportTextTest, WholeFileWritesArticleOrderCataloguesAndStock)
{
    // The entry goes into the list in memory only, with no WriteMaterial call. The stored Oak of
    // ImportKeepsTest keeps its price of 8.5 through an import; here the price read back at the
    // end is 0.
    m_db.m_arMaterial.push_back(CMaterial("Oak 16"));
    m_db.m_arMaterial[0].m_fCost = 25;  // "mat_begin" sets the price back to 0
    ImportText(kWholeFile);
    // The streamed text is evaluated only when the check fails, so Shown()[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(m_platform.Shown().empty()) << m_platform.Shown()[0].text;
    EXPECT_EQ(m_ui.waitCursor, 0);

    const int oak = MaterialIndex("Oak 16");
    ASSERT_EQ(oak, 0);
    // "ABS 2" occurs in the text only as an edging name of part T1, so an index of 0 or more means
    // it is in the edging catalogue after the import.
    const int abs2 = m_db.GetDataIndex(CEdge("ABS 2", 0, 0));
    ASSERT_GE(abs2, 0);

    const std::vector<COrder> article = ReadLines("Cupboard", CDataBase::kModeArticle);
    ASSERT_EQ(article.size(), 2u);
    // A part inside an article block takes the block's name. Its material stays -1 because no
    // "mat_begin" came before it; the order that uses the article supplies one later.
    EXPECT_EQ(article[0].m_szManufactured, "Cupboard");
    EXPECT_EQ(article[0].m_nMaterial, -1);
    // The four bytes D8 EA E0 F4 of the text are these four Cyrillic letters in Windows-1251, so
    // the name must come back converted and not byte for byte.
    EXPECT_EQ(article[1].m_szName, "Шкаф");
    // T1 names an edging in the first and fourth of its four edge columns and leaves the middle
    // two empty. Each named side gets flag 1 and the catalogue index of its edging.
    EXPECT_EQ(article[1].m_abEdge, (std::array<int32_t, 4>{1, 0, 0, 1}));
    EXPECT_EQ(article[1].m_anEdge[0], abs2);
    EXPECT_EQ(article[1].m_anEdge[3], abs2);

    // The order is read after the article, so the header, the info text and the article list
    // checked next are those of "Flat 12": multiplicity 3, and one article with a count of 2.
    const std::vector<COrder> order = ReadLines("Flat 12");
    CInfo header;
    m_db.GetOrderData(&header);
    EXPECT_EQ(m_db.GetOrderData(), "Mr Smith");
    EXPECT_EQ(header.m_nAmount, 3);
    EXPECT_EQ(header.m_nAmManufactured, 1);
    // An imported order is not left marked as opened. ReplaceOrderTest shows that such a mark
    // stops a later import from replacing the order.
    EXPECT_EQ(header.m_wOpened, 0);
    ASSERT_EQ(m_db.m_arReadManufactured.size(), 1u);
    EXPECT_EQ(m_db.m_arReadManufactured[0].m_szName, "Cupboard");
    EXPECT_EQ(m_db.m_arReadManufactured[0].m_nAmount, 2);
    // One loose part plus the two lines copied from "Cupboard", in the order in which the text
    // names them.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].m_szManufactured, "- not in article -");
    EXPECT_EQ(order[0].m_szNumber, "7");
    EXPECT_FLOAT_EQ(order[0].m_fLength, 400.5f);
    EXPECT_EQ(order[0].m_byFibre, 2);
    EXPECT_EQ(order[0].m_nMaterial, oak);
    EXPECT_EQ(order[0].m_nAmAll, 12);  // 4 x order multiplicity 3
    EXPECT_EQ(order[0].m_nAmRemain, 12);
    // The article's lines keep their article name and take the material.
    EXPECT_EQ(order[1].m_szManufactured, "Cupboard");
    EXPECT_EQ(order[1].m_nMaterial, oak);
    EXPECT_EQ(order[1].m_nAmAll, 12);  // 2 x 2 articles x 3
    // T1 has quantity 1 in the article: 1 x 2 articles x 3.
    EXPECT_EQ(order[2].m_nAmAll, 6);

    // Two "sht" records of the same size and fibre add up in one entry, 5 + 3 = 8, instead of
    // making two.
    ASSERT_EQ(m_db.m_arSheet.size(), 1u);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 8);
    EXPECT_EQ(m_db.m_arSheet[0].m_nMaterial, oak);
    ASSERT_EQ(m_db.m_arWaste.size(), 1u);
    EXPECT_EQ(m_db.m_arWaste[0].m_nNumber, 1);
    EXPECT_EQ(m_db.m_arWaste[0].m_nFibre, 1);
    EXPECT_EQ(m_db.m_arWaste[0].m_nCart, -1);

    // What the files hold, read by a fresh load.
    m_db.m_arMaterial.clear();
    m_db.m_arSheet.clear();
    m_db.m_arWaste.clear();
    m_db.ReadMaterial();
    m_db.ReadSheet();
    m_db.ReadWaste();
    ASSERT_EQ(MaterialIndex("Oak 16"), 0);
    const CMaterial& m = m_db.m_arMaterial[0];
    EXPECT_EQ(m.m_fCost, 0);
    // The parameter block stands after "mat_end", yet its values reach "Oak 16": they go to
    // materials named earlier in the text, not only to one still open.
    EXPECT_FLOAT_EQ(m.m_fDistBorderTop, 10);
    EXPECT_FLOAT_EQ(m.m_fDistBorderRight, 13);
    EXPECT_FLOAT_EQ(m.m_fWidCut, 4.4f);
    EXPECT_EQ(m.m_bWidCutMin, 0);
    // "dif_size" with 2 shows up in two fields, the flag here and the size itself below.
    EXPECT_EQ(m.m_bDifMin, 1);
    EXPECT_FLOAT_EQ(m.m_fDifMin, 2);
    EXPECT_EQ(m.m_nNestDirect, 1);
    EXPECT_EQ(m_db.m_arSheet.size(), 1u);
    EXPECT_EQ(m_db.m_arWaste.size(), 1u);
}

// The sheet block is closed before the empty seventh line and stays stored. The order would be
// written at its "ord_end", which the import never reaches, so no order file appears.
TEST_F(ImportTextTest, StopsAtBadLineKeepingEarlierBlocksAndDroppingTheOpenOne)
{
    m_platform.ExpectMessage(StrId::MsgInvalidLine);
    ImportText("mat_begin\tPine\n"
               "sheet_begin\n"
               "sht\t1000\t500\t18\t0\t2\n"
               "sheet_end\n"
               "ord_begin\tO1\t\t1\n"
               "dtl\tA\t100\t100\t16\t0\t1\n"
               "\n"
               "ord_end\n");
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].text, Line183(7));
    EXPECT_EQ(m_platform.Shown()[0].icon, MsgIcon::Stop);
    EXPECT_FALSE(std::filesystem::exists(File("O1.kvr")));
    // The list is emptied first so that the 2 sheets can only come from the stored stock.
    m_db.m_arSheet.clear();
    m_db.ReadSheet();
    ASSERT_EQ(m_db.m_arSheet.size(), 1u);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 2);
}

TEST_F(ImportTextTest, RefusedLinesStopWithTheirNumberAndWriteNoOrder)
{
    const std::string head = "ord_begin\tO\t\t1\nmat_begin\tPine\n";  // lines 1, 2
    // One character more than the 32 that the test of accepted limits lets through. Many cases are
    // paired with it like this: a part number of 24 against 23, a length of 12000.5 against 12000,
    // a thickness of 60.01 against 60, fibre 4 against 3.
    const std::string longName(33, 'n');
    struct Case {
        std::string lines;
        int refused;
    } cases[] = {
        {head + "DTL\tA\t100\t100\t16\t0\t1\n", 3},                        // keywords keep their case
        {head + "dtl \tA\t100\t100\t16\t0\t1\n", 3},                       // nor are they trimmed
        {head + "dtl\tA\t100\t100\t16\n", 3},                              // no quantity
        {head + "dtl\tA\t100\t100\t16\t0\t65537\n", 3},                    // beyond the 16-bit quantity
        {head + "dtl\tA\t12000.5\t100\t16\t0\t1\n", 3},
        {head + "dtl\tA\t0\t100\t16\t0\t1\n", 3},
        {head + "dtl\tA\t100\t100\t60.01\t0\t1\n", 3},
        {head + "dtl\t\t100\t100\t16\t0\t1\t\t\t\t\tNamed\n", 3},         // no part number
        {head + "dtl\tA\t100\t100\t16\t4\t1\n", 3},                        // fibre 4
        {head + "dtl\t" + std::string(24, '9') + "\t100\t100\t16\t0\t1\n", 3},  // number of 24
        {head + "dtl\tA\t100\t100\t16\t0\t1\t\t\t\t\t" + longName + "\n", 3},  // part name of 33
        {head + "dtl\tA\t100\t100\t16\t0\t1\t" + longName + "\n", 3},     // edging name of 33
        {"ord_begin\t" + longName + "\n", 1},
        {"ord_begin\tO\t" + std::string(51, 'i') + "\n", 1},
        {"ord_begin\tO\t\t100\n", 1},                                      // multiplicity beyond 99
        {"ord_begin\tA\\B\nord_end\n", 2},                                 // file names: as the order dialogs
        {"ord_begin\t..\nord_end\n", 2},
        {"ord_begin\tWhy?\nord_end\n", 2},
        {"ord_begin\t\nord_end\n", 2},
        {"mnf_begin\tA:B\nmnf_end\n", 2},
        {head + "mnf\ta/b\t1\n", 3},
        {head + "mnf\tX\t10000\n", 3},
        {"sht\t1000\t500\t18\t0\t2\n", 1},                                 // outside a material block
        {"mat_begin\tPine\nsht\t1000\t500\t18\t0\t10000\n", 2},
        {"mat_begin\tPine\nrst\t1000\t500\t18\t2\n", 2},
        {"mat_begin\t\nmat_end\n", 2},
    };
    for (const Case& c : cases) {
        m_platform.ClearShown();
        m_platform.ExpectMessage(StrId::MsgInvalidLine);
        // The added "ord_end" would close and write order "O" if the bad record were let through,
        // so the missing O.kvr means that the import really stopped before it.
        ImportText(c.lines + "ord_end\n");
        ASSERT_EQ(m_platform.Shown().size(), 1u) << c.lines;
        EXPECT_EQ(m_platform.Shown()[0].text, Line183(c.refused)) << c.lines;
        EXPECT_FALSE(std::filesystem::exists(File("O.kvr"))) << c.lines;
    }
}

TEST_F(ImportTextTest, LimitsAndMultiplicitiesThatAreAccepted)
{
    // One part at its limits: number of 23 characters, length 12000, width 0.5, thickness 60,
    // fibre 3, name of 32 characters. Its quantity of 4 is the base of the required amounts below.
    const std::string part = "dtl\t" + std::string(23, '9') + "\t12000\t0.5\t60\t3\t4\t\t\t\t\t" +
                             std::string(32, 'n') + "\n";
    struct Case {
        std::string multiplicity;
        int required;
    } cases[] = {{"0", 4}, {"-3", 4}, {"text", 4}, {"", 4}, {"3", 12}, {"99", 396}};
    // A multiplicity that is zero, negative, not a number or empty counts as 1, so 4 stays 4.
    // Otherwise it multiplies: 4 x 3 = 12 and 4 x 99 = 396.
    for (const Case& c : cases) {
        ImportText("ord_begin\tO\t\t" + c.multiplicity + "\nmat_begin\tPine\n" + part + "ord_end\n");
        EXPECT_TRUE(m_platform.Shown().empty()) << c.multiplicity;
        const std::vector<COrder> lines = ReadLines("O");
        ASSERT_EQ(lines.size(), 1u) << c.multiplicity;
        EXPECT_EQ(lines[0].m_nAmAll, c.required) << c.multiplicity;
        // Without this the next round would find an order "O" already there, and the import would
        // ask whether to replace it.
        std::filesystem::remove(File("O.kvr"));
    }
}

TEST_F(ImportTextTest, ArticleCountAndRequiredQuantityAreBounded)
{
    CInfo header;
    COrder big;
    big.m_szNumber = "1";
    big.m_fLength = big.m_fWidth = 100;
    big.m_fThick = 16;
    big.m_nAmount = 32767;
    // The article has to be stored before the import, because a "mnf" record names an article and
    // takes its parts from the database.
    ASSERT_EQ(m_db.WriteOrderData("Big", "", header, {}, {big}, CDataBase::kModeArticle), 1);

    // 32767 x 9999 x 99 does not fit the required quantity.
    m_platform.ExpectMessage(StrId::MsgInvalidLine);
    ImportText("ord_begin\tO\t\t99\nmat_begin\tPine\nmnf\tBig\t9999\nord_end\n");
    ASSERT_EQ(m_platform.Shown().size(), 1u);
    EXPECT_EQ(m_platform.Shown()[0].text, Line183(3));
    EXPECT_FALSE(std::filesystem::exists(File("O.kvr")));

    // A count of 0 inserts the article once; an article not stored is skipped.
    m_platform.ClearShown();
    // With a count of 0 taken as 1, the line needs 32767 x 1 x 2 = 65534. The unknown "None"
    // raises no message and leaves neither a line nor an entry in the article list.
    ImportText("ord_begin\tO\t\t2\nmat_begin\tPine\nmnf\tBig\t0\nmnf\tNone\t3\nord_end\n");
    EXPECT_TRUE(m_platform.Shown().empty());
    const std::vector<COrder> lines = ReadLines("O");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_nAmAll, 65534);
    ASSERT_EQ(m_db.m_arReadManufactured.size(), 1u);
    EXPECT_EQ(m_db.m_arReadManufactured[0].m_nAmount, 1);
}

// The closing "width_cut" has no "param_begin" before it and is still applied to "Pine".
TEST_F(ImportTextTest, MaterialStateAcrossBlocks)
{
    // Before any material the lines belong to the block's name; after a
    // "mat_begin" they are loose parts of it, also past its "mat_end". Two
    // blocks of one material keep one catalogue entry and one list entry.
    ImportText("ord_begin\tO\t\t1\n"
               "dtl\tA\t100\t100\t16\t0\t1\n"
               "mat_begin\tPine\nmat_end\n"
               "dtl\tB\t100\t100\t16\t0\t1\n"
               "mat_begin\tPine\nmat_end\n"
               "ord_end\n"
               "width_cut\t3\nparam_end\n");
    const std::vector<COrder> lines = ReadLines("O");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_szManufactured, "O");
    EXPECT_EQ(lines[0].m_nMaterial, -1);
    EXPECT_EQ(lines[1].m_szManufactured, "- not in article -");
    EXPECT_EQ(lines[1].m_nMaterial, MaterialIndex("Pine"));
    // Entries are counted by name, because looking up an index would not reveal a second "Pine".
    int pines = 0;
    for (const CMaterial& m : m_db.m_arMaterial) pines += m.m_strName == "Pine";
    EXPECT_EQ(pines, 1);
    EXPECT_FLOAT_EQ(m_db.m_arMaterial[static_cast<size_t>(MaterialIndex("Pine"))].m_fWidCut, 3);
}

// With 1, 2 and 4 taken, the new rest gets 3, the gap, and not 5. It is still appended to the end
// of the list, so it is found at index 3.
TEST_F(ImportTextTest, RestTakesTheLowestFreeNumber)
{
    for (int number : {1, 2, 4}) {
        CSheetWaste rest;
        rest.m_fLength = rest.m_fWidth = 300;
        rest.m_fThick = 16;
        rest.m_nNumber = number;
        m_db.m_arWaste.push_back(rest);
    }
    ASSERT_EQ(m_db.WriteWaste(), 1);
    ImportText("mat_begin\tPine\nrst\t500\t400\t16\t0\nsheet_end\n");
    ASSERT_EQ(m_db.m_arWaste.size(), 4u);
    EXPECT_EQ(m_db.m_arWaste[3].m_nNumber, 3);
    // A "rst" record has no quantity column; the rest counts as one piece.
    EXPECT_EQ(m_db.m_arWaste[3].m_nAmount, 1);
}

TEST_F(ImportTextTest, FileThatCannotBeOpenedIsReported)
{
    m_platform.ExpectMessage(StrId::MsgFailedToOpenFile, IDOK);
    // ImportText takes the content of a file to import, so the driver is called directly here with
    // a path where no file was made.
    CIKorvo driver(m_ui);
    driver.ImpKVX((m_files.Path() / "missing.kvx").string());
    EXPECT_TRUE(m_platform.AllExpectedShown());
}

TEST_F(ImportTextTest, ExtensionChoosesTheReaderInAnyCase)
{
    // An exchange file named in capitals is read; another extension is not.
    ImportText("ord_begin\tO\t\t1\nmat_begin\tPine\ndtl\tA\t100\t100\t16\t0\t1\nord_end\n", "IN.KVX");
    EXPECT_EQ(ReadLines("O").size(), 1u);
    // The order from the first import has to go, or the later check that no O.kvr exists could not
    // tell whether the second file was read.
    std::filesystem::remove(File("O.kvr"));
    // A file that is not read ends without a closing summary, so the fixture must not wait for
    // one.
    m_expectSummary = false;
    ImportText("ord_begin\tO\t\t1\nmat_begin\tPine\ndtl\tA\t100\t100\t16\t0\t1\nord_end\n", "in.txt");
    EXPECT_FALSE(std::filesystem::exists(File("O.kvr")));
    EXPECT_TRUE(m_platform.Shown().empty());
    EXPECT_NE(m_ui.openFilter.find("*.xlsx"), std::string::npos);
}

// ---- An order of a name that exists ----

class ReplaceOrderTest : public ImportTextTest {
protected:
    // Stores an order "Flat" with two lines, while the imported one has a single line, so the
    // number of lines tells which of them a test finds. Checks here are EXPECT because the ASSERT
    // macros return from the function, which a constructor does not allow.
    ReplaceOrderTest()
    {
        COrder old;
        old.m_szNumber = "old";
        old.m_fLength = old.m_fWidth = 100;
        old.m_fThick = 16;
        old.m_nAmount = 1;
        CInfo header;
        header.m_nAmount = 1;
        header.m_nAmCart = 1;
        EXPECT_EQ(m_db.WriteOrderData("Flat", "old", header, {}, {old, old}, CDataBase::kModeOrder), 1);
        // Only the presence of the plan and route files matters to the tests, so any content will
        // do.
        Write("Flat.pln", "plans");
        Write("Flat.kvc", "routes");
        CSheetWaste reserved;
        reserved.m_fLength = reserved.m_fWidth = 300;
        reserved.m_fThick = 16;
        reserved.m_nNumber = 1;
        reserved.m_szOrderUse = "Flat";
        // The copy starts out reserved like the first rest. Its m_szOrderUse must be cleared so
        // that rest 2 is tied to "Flat" only as the order it came from, through m_szOrder.
        CSheetWaste produced = reserved;
        produced.m_nNumber = 2;
        produced.m_szOrderUse.clear();
        produced.m_szOrder = "Flat";
        produced.m_nCart = 0;
        m_db.m_arWaste = {reserved, produced};
        EXPECT_EQ(m_db.WriteWaste(), 1);
    }
    // Patches the two marks straight into the stored order, so Flat.kvr must exist and the offsets
    // 72 and 74 must follow any change of its layout. Only the low byte of each value is written;
    // use values up to 255.
    void MarkOpened(uint16_t opened, uint16_t closed)
    {
        std::string file = Read("Flat.kvr");
        file[72] = static_cast<char>(opened);
        file[74] = static_cast<char>(closed);
        Write("Flat.kvr", file);
    }
    // An order block for "Flat" with one line, then a sheet written after it.
    const std::string kFile =
        "ord_begin\tFlat\tnew\t1\nmat_begin\tPine\ndtl\tnew\t200\t200\t16\t0\t1\nord_end\n"
        "sheet_begin\nsht\t1000\t500\t18\t0\t2\nsheet_end\n";
};

TEST_F(ReplaceOrderTest, AskedYesReplacesAndDropsPlansRoutesAndReservations)
{
    m_platform.ExpectMessage(StrId::MsgReplaceOrder, IDYES);
    ImportText(kFile);
    ASSERT_TRUE(m_platform.AllExpectedShown());
    // The question must name the order it is about.
    EXPECT_NE(m_platform.Shown()[0].text.find("Flat?"), std::string::npos);
    const std::vector<COrder> lines = ReadLines("Flat");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_szNumber, "new");
    EXPECT_FALSE(std::filesystem::exists(File("Flat.pln")));
    EXPECT_FALSE(std::filesystem::exists(File("Flat.kvc")));
    m_db.m_arWaste.clear();
    m_db.ReadWaste();
    ASSERT_EQ(m_db.m_arWaste.size(), 1u);  // the reservation is gone
    // The two rests fare differently: number 1, which was reserved for the old order, is removed,
    // while number 2, which came from it, stays in stock and only loses the order's name.
    EXPECT_EQ(m_db.m_arWaste[0].m_nNumber, 2);
    EXPECT_EQ(m_db.m_arWaste[0].m_szOrder, "");
    // "Flat" was not made the current order in this test, so nothing has to be read again.
    EXPECT_FALSE(m_wroteCurrent);
}

// Answering no skips just the order block. The old two lines and the plans stay, and the sheet
// block after it is still imported.
TEST_F(ReplaceOrderTest, AskedNoKeepsTheOrderAndReadsOn)
{
    m_platform.ExpectMessage(StrId::MsgReplaceOrder, IDNO);
    ImportText(kFile);
    ASSERT_TRUE(m_platform.AllExpectedShown());
    ASSERT_EQ(ReadLines("Flat").size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(File("Flat.pln")));
    EXPECT_EQ(m_db.m_arSheet.size(), 1u);  // the records after the block still count
}

// An opened mark of 1 against a closed mark of 0 means the order is in use. As "Flat" is not the
// current order here, the user gets a message instead of a question, and nothing of the order
// changes.
TEST_F(ReplaceOrderTest, OpenedByAnotherWorkstationIsNotReplaced)
{
    MarkOpened(1, 0);
    m_platform.ExpectMessage(StrId::MsgImportOrderOpenedElsewhere);
    ImportText(kFile);
    ASSERT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(ReadLines("Flat").size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(File("Flat.pln")));
}

TEST_F(ReplaceOrderTest, TheCurrentOrderIsReplacedOnlyAfterAskingAndMustBeReadAgain)
{
    MarkOpened(1, 0);  // opened by this workstation
    // The marks are the same as in the test above; this name alone makes the import ask instead of
    // refuse.
    m_db.m_strOrderName = "Flat";
    m_platform.ExpectMessage(StrId::MsgReplaceOrder, IDYES);
    ImportText(kFile);
    ASSERT_TRUE(m_platform.AllExpectedShown());
    EXPECT_TRUE(m_wroteCurrent);
    // The order information in memory already follows the imported order, and m_wroteCurrent tells
    // the caller that the current order was overwritten.
    EXPECT_EQ(m_db.m_strOrderInfo, "new");
    EXPECT_EQ(ReadLines("Flat").size(), 1u);
}

}  // namespace
