// Order and article files: layout, reading, writing, names and deletion.
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

class OrderFilesTest : public DbTest {
protected:
    // Makes a line with fixed values apart from article, name, length and material. Edging is set
    // on two sides with different indexes, so a shifted side would show, and 300.5 is exact in a
    // float and can be compared with EXPECT_EQ after the round trip.
    static COrder Line(const std::string& article, const std::string& name, float length, int material)
    {
        COrder o;
        o.m_szManufactured = article;
        o.m_szNumber = "N-" + name;
        o.m_szName = name;
        o.m_fLength = length;
        o.m_fWidth = 300.5f;
        o.m_fThick = 16;
        o.m_nAmount = 2;
        o.m_byFibre = 1;
        o.m_nMaterial = static_cast<int16_t>(material);
        o.m_abEdge = {1, 0, 1, 0};
        o.m_anEdge = {3, 0, 2, 0};
        o.m_nAmRemain = 2;
        o.m_nAmAll = 4;
        return o;
    }
    static CManufactured Article(const std::string& name, int amount)
    {
        CManufactured a;
        a.m_szName = name;
        a.m_nAmount = amount;
        return a;
    }
    // A hand-built file: header with version, info and article count, then raw records.
    static Golden OrderFile(int32_t version, int32_t articles, const std::string& info = "")
    {
        // The header takes 224 bytes, with the text at 4, the article count at 68 and the version
        // at 220. Tests add records from byte 224 on, and can so build files with counts and
        // lengths that do not match.
        Golden g(224);
        g.Text(4, info).I32(68, articles).I32(220, version);
        return g;
    }
};

TEST_F(OrderFilesTest, OrderWithArticlesAndLinesRoundTrips)
{
    CInfo header;
    header.m_nAmount = 3;
    header.m_nAmCart = 2;
    header.m_nAmManufactured = 99;  // the writer stores the real count
    header.m_tCreate = 1700000000;
    const std::vector<CManufactured> articles = {Article("Cupboard", 2), Article("Шкаф", 1)};
    const std::vector<COrder> lines = {Line("Cupboard", "Side", 720, 0), Line("Шкаф", "Door", 700, 1),
                                       Line("- not in article -", "Shelf", 560, 1)};
    // The header is changed in the caller's copy too: version, text, time of change and the real
    // article count, which replaces the 99.
    ASSERT_EQ(m_db.WriteOrderData("Kitchen", "For the new flat", header, articles, lines, 0), 1);
    EXPECT_EQ(header.m_nVersion, 410);
    EXPECT_EQ(header.m_szInfo, "For the new flat");
    EXPECT_NE(header.m_tChange, 0u);
    EXPECT_EQ(header.m_nAmManufactured, 2);

    const std::string file = Read("Kitchen.kvr");
    // 224 + 88 + 504 = 816 bytes: header, two articles of 44 and three lines of 168, with nothing
    // between or after them.
    ASSERT_EQ(file.size(), 224u + 2 * 44 + 3 * 168);
    EXPECT_EQ(file.substr(4, 17), std::string("For the new flat") + '\0');
    EXPECT_EQ(I32At(file, 56), 2);
    EXPECT_EQ(I32At(file, 68), 2);
    EXPECT_EQ(I32At(file, 220), 410);
    // The second article starts at 224 + 44 = 268, its name 4 bytes in. Its four letters take one
    // byte each in the file and two each as UTF-8 in memory, so the name is converted on the way
    // out and back.
    EXPECT_EQ(file.substr(224 + 44 + 4, 5), "\xd8\xea\xe0\xf4" + std::string(1, '\0'));
    EXPECT_EQ(I32At(file, 224 + 44 + 40), 1);
    // The lines follow the articles: the first at 224 + 88, the second 168 later, and 96 bytes
    // into it lies the length, the 700 of the door.
    EXPECT_EQ(F32At(file, 224 + 88 + 168 + 96), 700.0f);

    // ReadOrderData loads the file into the database object. The GetOrderData overloads then hand
    // out text, header, articles and lines from there, so the read has to come first.
    ASSERT_EQ(m_db.ReadOrderData("Kitchen", 0), 1);
    EXPECT_EQ(m_db.GetOrderData(), "For the new flat");
    CInfo read;
    EXPECT_EQ(m_db.GetOrderData(&read), 1);
    EXPECT_EQ(read.m_nAmount, 3);
    EXPECT_EQ(read.m_tCreate, 1700000000u);
    std::vector<CManufactured> gotArticles;
    std::vector<COrder> gotLines;
    EXPECT_EQ(m_db.GetOrderData(gotArticles), 1);
    EXPECT_EQ(m_db.GetOrderData(gotLines), 1);
    ASSERT_EQ(gotArticles.size(), 2u);
    EXPECT_EQ(gotArticles[1].m_szName, "Шкаф");
    ASSERT_EQ(gotLines.size(), 3u);
    EXPECT_EQ(gotLines[1].m_szManufactured, "Шкаф");
    EXPECT_EQ(gotLines[1].m_szName, "Door");
    EXPECT_EQ(gotLines[1].m_fWidth, 300.5f);
    EXPECT_EQ(gotLines[1].m_nMaterial, 1);
    EXPECT_EQ(gotLines[1].m_anEdge[2], 2);
    EXPECT_EQ(gotLines[2].m_szManufactured, "- not in article -");
}

TEST_F(OrderFilesTest, EmptyOrderAndCutLastLine)
{
    Write("Empty.kvr", OrderFile(410, 0).str());
    ASSERT_EQ(m_db.ReadOrderData("Empty", 0), 1);
    // Filled beforehand to show that GetOrderData empties the vector it is given when it has
    // nothing to return, and answers 0.
    std::vector<COrder> lines(3);
    std::vector<CManufactured> articles(2);
    EXPECT_EQ(m_db.GetOrderData(lines), 0);
    EXPECT_EQ(m_db.GetOrderData(articles), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(articles.empty());

    Write("Cut.kvr", OrderFile(410, 0).str() + std::string(100, 'x'));
    // 100 bytes are less than one line of 168. The incomplete record is dropped, yet the order
    // counts as read.
    EXPECT_EQ(m_db.ReadOrderData("Cut", 0), 1);
    EXPECT_TRUE(m_db.m_arReadOrder.empty());

    Write("Short.kvr", OrderFile(410, 0, "info").str().substr(0, 223));
    // The file is one byte short of a header: the read fails, and the text it does contain is not
    // handed on.
    EXPECT_EQ(m_db.ReadOrderData("Short", 0), 0);
    EXPECT_EQ(m_db.GetOrderData(), "");
    EXPECT_EQ(m_db.ReadOrderData("Missing", 0), 0);
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(OrderFilesTest, ArticleCountIsCheckedAgainstTheFile)
{
    Golden g = OrderFile(410, 1000000);
    // The header claims a million articles, but the file ends at byte 322: two whole ones up to
    // 312 and 10 bytes of a third. Reading stops where the data ends and reports failure.
    g.Text(224 + 4, "Only").I32(224 + 40, 1).Text(224 + 44 + 4, "Two").Size(224 + 88 + 10);
    Write("Damaged.kvr", g.str());
    EXPECT_EQ(m_db.ReadOrderData("Damaged", 0), 0);
    EXPECT_EQ(m_db.m_arReadManufactured.size(), 2u) << "the articles read so far stay";

    Write("Negative.kvr", OrderFile(410, -5).str() + std::string(168, '\0'));
    // A negative count is refused, although a complete line record follows the header.
    EXPECT_EQ(m_db.ReadOrderData("Negative", 0), 0);
    EXPECT_TRUE(m_db.m_arReadOrder.empty());
}

TEST_F(OrderFilesTest, ArticleFileLinesCarryTheArticleName)
{
    CInfo header;
    ASSERT_EQ(m_db.WriteOrderData("Door", "", header, {}, {Line("Other", "Panel", 700, -1)}, 1), 1);
    // There are no articles in this file, so the first line starts right at 224. It was handed
    // over with the article "Other"; in mode 1 the writer puts the name of the file in its place.
    EXPECT_EQ(Read("Door.kvi").substr(224 + 4, 5), std::string("Door") + '\0');
    Golden g = OrderFile(410, 0);
    // Both lines are built by hand, since the writer would replace these names. The reader
    // replaces them as well, so the stored name does not matter in a .kvi file.
    g.Text(224 + 4, "Something else").Text(224 + 168 + 4, "\xc1\xe5\xe7 \xe8\xe7\xe4\xe5\xeb\xe8\xff");
    g.Size(224 + 2 * 168);
    Write("Door.kvi", g.str());
    ASSERT_EQ(m_db.ReadOrderData("Door", 1), 1);
    ASSERT_EQ(m_db.m_arReadOrder.size(), 2u);
    EXPECT_EQ(m_db.m_arReadOrder[0].m_szManufactured, "Door");
    EXPECT_EQ(m_db.m_arReadOrder[1].m_szManufactured, "Door");
}

TEST_F(OrderFilesTest, LegacyNoArticleTextsReadAsTheCurrentOne)
{
    const char* stored[] = {
        "- not in article -",
        "- \xed\xe5 \xe2 \xe8\xe7\xe4\xe5\xeb\xe8\xe8 -",
        "\xc1\xe5\xe7 \xe8\xe7\xe4\xe5\xeb\xe8\xff",
        "- \xed\xe5 \xe2 \xe2\xe8\xf0\xee\xe1\xb3 -",
        "- NOT in article -",  // not one of them: case counts
        "Без изделия",          // UTF-8 bytes are not the stored text
    };
    Golden g = OrderFile(410, 0);
    // Line i starts at 224 + 168 x i, its article name 4 bytes later. Size then extends the file
    // to the end of the last record, which would otherwise be incomplete and dropped.
    for (size_t i = 0; i < std::size(stored); ++i) g.Text(224 + 168 * i + 4, stored[i]);
    g.Size(224 + 168 * std::size(stored));
    Write("Legacy.kvr", g.str());
    ASSERT_EQ(m_db.ReadOrderData("Legacy", 0), 1);
    ASSERT_EQ(m_db.m_arReadOrder.size(), std::size(stored));
    // The first four texts turn into the one current text. The last two stay different, because
    // the comparison goes by the stored bytes.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(m_db.m_arReadOrder[i].m_szManufactured, "- not in article -") << i;
    EXPECT_EQ(m_db.m_arReadOrder[4].m_szManufactured, "- NOT in article -");
    EXPECT_NE(m_db.m_arReadOrder[5].m_szManufactured, "- not in article -");
}

TEST_F(OrderFilesTest, CurrentOrderCopyFollowsOnlyItsOwnWrites)
{
    m_db.m_strOrderName = "Hall";
    CInfo header;
    header.m_nAmCart = 4;
    // Mode 1 writes Hall.kvi and must leave the copy of the current order alone. The same call
    // with mode 0 writes the order itself and brings the copy up to date.
    ASSERT_EQ(m_db.WriteOrderData("Hall", "First", header, {}, {}, 1), 1);
    EXPECT_EQ(m_db.m_infoOrder.m_nAmCart, 0) << "an article of the same name is not the order";
    EXPECT_EQ(m_db.m_strOrderInfo, "");
    ASSERT_EQ(m_db.WriteOrderData("Hall", "Second", header, {}, {}, 0), 1);
    EXPECT_EQ(m_db.m_infoOrder.m_nAmCart, 4);
    EXPECT_EQ(m_db.m_strOrderInfo, "Second");
}

TEST_F(OrderFilesTest, LongInformationTextIsCutToItsField)
{
    CInfo header;
    const std::string info(70, 'i');
    ASSERT_EQ(m_db.WriteOrderData("Long", info, header, {}, {}, 0), 1);
    // The caller's header gets the shortened text too. 50 characters from byte 4 on end before the
    // field at 56, and the file keeps the size of a bare header.
    EXPECT_EQ(header.m_szInfo, std::string(50, 'i'));
    EXPECT_EQ(Read("Long.kvr").size(), 224u);
}

TEST_F(OrderFilesTest, FileNameRule)
{
    struct Case {
        std::string name;
        // The number of the message that explains the refusal, 0 for an accepted name. Spaces,
        // inner dots and letters outside ASCII are accepted.
        int refusal;
    } cases[] = {
        {"Kitchen 2", 0}, {"Шкаф-купе", 0}, {"a.b", 0},   {"", StrId::MsgBadFileName},     {".hidden", StrId::MsgBadFileName},
        {"..", StrId::MsgBadFileName},    {"a\\b", StrId::MsgBadFileName},  {"c:d", StrId::MsgBadFileName}, {"tab\there", StrId::MsgBadFileName}, {"a/b", StrId::MsgForbiddenChars},
        {"why?", StrId::MsgForbiddenChars},      {"wow!", StrId::MsgForbiddenChars},      {"<x>", StrId::MsgForbiddenChars},   {"a*b", StrId::MsgForbiddenChars},      {"a|b", StrId::MsgForbiddenChars},
        {"say \"hi\"", StrId::MsgForbiddenChars},
    };
    for (const Case& c : cases) EXPECT_EQ(CDataBase::CheckFileName(c.name), c.refusal) << c.name;

    CInfo header;
    m_platform.ExpectMessage(StrId::MsgBadFileName);
    // This name has a slash like "a/b", yet it gets the message for a bad name: the leading dot is
    // found before the forbidden characters.
    EXPECT_EQ(m_db.WriteOrderData("../escape", "", header, {}, {}, 0), 0);
    m_platform.ExpectMessage(StrId::MsgForbiddenChars);
    EXPECT_EQ(m_db.WriteOrderData("a/b", "", header, {}, {}, 0), 0);
    // An empty name is refused without a message, so two messages are counted below and not three.
    EXPECT_EQ(m_db.WriteOrderData("", "", header, {}, {}, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(File(".kvr")));
    EXPECT_EQ(header.m_nVersion, 0) << "nothing written, nothing changed";
    ASSERT_EQ(m_platform.Shown().size(), 2u);
    EXPECT_EQ(m_platform.Shown()[0].icon, MsgIcon::Information);

    // A file an older version created under a name the rule now refuses stays writable.
    Write("Old!.kvr", OrderFile(410, 0).str());
    EXPECT_EQ(m_db.WriteOrderData("Old!", "kept", header, {}, {}, 0), 1);
}

TEST_F(OrderFilesTest, FailedWriteLeavesTheOrderAndTheHeader)
{
    CInfo header;
    ASSERT_EQ(m_db.WriteOrderData("Bath", "v1", header, {}, {Line("x", "y", 1, 0)}, 0), 1);
    const std::string before = Read("Bath.kvr");
    // The new contents go to Bath.kvr.tmp first. A folder of that name stops the write before the
    // real file is touched.
    std::filesystem::create_directory(File("Bath.kvr.tmp"));
    // The copy starts with the text "v1", so the last check shows that a failed write does not put
    // "v2" into the header.
    CInfo second = header;
    m_platform.ExpectMessage(StrId::MsgCannotCreateFile);
    EXPECT_EQ(m_db.WriteOrderData("Bath", "v2", second, {}, {}, 0), 0);
    EXPECT_EQ(Read("Bath.kvr"), before);
    EXPECT_EQ(second.m_szInfo, "v1");
}

TEST_F(OrderFilesTest, DeletingAnOrderDetachesItsRests)
{
    auto rest = [](int number, const std::string& from, const std::string& use) {
        CSheetWaste w;
        w.m_nNumber = number;
        w.m_nCart = 1;
        w.m_szOrder = from;
        w.m_szOrderUse = use;
        w.m_nAmount = 1;
        return w;
    };
    // Rests used by Kitchen, the second and fourth, are to be dropped. Those that came from
    // Kitchen but are unused, the first and third, stay and lose the order's name. The last has
    // nothing to do with Kitchen. That leaves 7, 0 and 3.
    m_db.m_arWaste = {rest(7, "Kitchen", ""), rest(9, "Hall", "Kitchen"), rest(0, "Kitchen", ""),
                      rest(0, "Kitchen", "Kitchen"), rest(3, "Hall", "")};
    ASSERT_EQ(m_db.WriteWaste(), 1);  // the change applies to the rest file as it is
    CInfo header;
    m_db.WriteOrderData("Kitchen", "", header, {}, {}, 0);
    m_db.WriteOrderData("Kitchen", "", header, {}, {}, 1);
    Write("Kitchen.pln", Golden().Header().str());
    Write("Kitchen.kvc", "routes");

    EXPECT_EQ(m_db.DeleteOrderData("Kitchen", 0), 1);
    ASSERT_EQ(m_db.m_arWaste.size(), 3u);
    EXPECT_EQ(m_db.m_arWaste[0].m_nNumber, 7);
    EXPECT_EQ(m_db.m_arWaste[0].m_szOrder, "");
    EXPECT_EQ(m_db.m_arWaste[0].m_nCart, 1) << "plan and position stay";
    EXPECT_EQ(m_db.m_arWaste[1].m_nNumber, 0) << "a blank rest is not numbered anew";
    EXPECT_EQ(m_db.m_arWaste[1].m_szOrder, "");
    EXPECT_EQ(m_db.m_arWaste[2].m_nNumber, 3);
    // 8 bytes and three records of 112: the two dropped rests are gone from the file as well as
    // from memory.
    EXPECT_EQ(Read("waste.kvf").size(), 8u + 3 * 112);
    for (const char* gone : {"Kitchen.kvr", "Kitchen.pln", "Kitchen.kvc"})
        EXPECT_FALSE(std::filesystem::exists(File(gone))) << gone;
    EXPECT_TRUE(std::filesystem::exists(File("Kitchen.kvi"))) << "the article of that name stays";

    // Written again so that order and article both exist once more, and the deletion in mode 1 has
    // an order it must leave alone.
    m_db.WriteOrderData("Kitchen", "", header, {}, {}, 0);
    EXPECT_EQ(m_db.DeleteOrderData("Kitchen", 1), 1);
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.kvi")));
    EXPECT_TRUE(std::filesystem::exists(File("Kitchen.kvr"))) << "the order of that name stays";
}

TEST_F(OrderFilesTest, DeletionWithoutTheRestFileKeepsTheOrder)
{
    CSheetWaste w;
    w.m_nNumber = 4;
    w.m_szOrderUse = "Kitchen";
    m_db.m_arWaste = {w};
    CInfo header;
    m_db.WriteOrderData("Kitchen", "", header, {}, {}, 0);
    // Keeps the rest file from being written. The rests have to be saved before the order goes, or
    // a failure here would leave a rest in use by an order that no longer exists.
    std::filesystem::create_directory(File("waste.kvf.tmp"));
    m_platform.ExpectMessage(StrId::MsgCannotCreateFile);
    EXPECT_EQ(m_db.DeleteOrderData("Kitchen", 0), 0);
    EXPECT_TRUE(std::filesystem::exists(File("Kitchen.kvr")));
    EXPECT_EQ(m_db.m_arWaste.size(), 1u);
}

TEST_F(OrderFilesTest, FileListHoldsStemsOfFilesOnly)
{
    Write("One.kvi", "");
    Write("Two.kvi", "");
    Write("Three.kvr", "");
    // A folder with the right ending must not be taken for an article.
    std::filesystem::create_directory(File("Folder.kvi"));
    std::vector<std::string> list = {"stale"};
    m_db.GetFileList("kvi", list);
    // A directory listing has no fixed order, so the names are sorted before the comparison.
    // "stale" must be missing: the list is replaced, not added to.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"One", "Two"}));
}

}  // namespace
