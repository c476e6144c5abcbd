// The nesting run over a small workshop: groups, stock booking, plans,
// merging, the closing question, a stop midway and the files it leaves.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

#include "NestingRunFixture.h"
#include "RcrStringIds.h"

namespace {

// Runs the nesting of the order "Kitchen" on files in a temporary folder and checks three things
// against each other: the plans, lines and stock in memory, the files written, and the messages
// shown to the user. SetUp fills stock and lines in memory only; RunNesting writes the stock files
// before it starts the run, because the run books on those files. A test scripts the expected
// messages first, then runs, then compares. ExpectFilesEqualMemory belongs at the end of a test,
// since it reads the files over the stock in m_db. ReadFile and FileSizeLimit serve the tests in
// which writing fails.
class NestingRunOrderTest : public NestingRunTest {
protected:
    void SetUp() override
    {
        m_db.m_arSheet = {CSheet(2800, 2070, 16, 0, kOak, 5), CSheet(2800, 2070, 18, 0, kOak, 3),
                          CSheet(2500, 1250, 16, 0, kPine, 2), CSheet(2800, 2070, 16, 1, kOak, 4)};
        // Two rests that would be large enough but must not be offered: one is already reserved
        // for the order "Bath", the other was itself left over by plan 0 of this same order. Only
        // rest 7 is free to use.
        CSheetWaste reserved = Rest(8, 2000, 1000, 16, kOak);
        reserved.m_szOrderUse = "Bath";
        CSheetWaste own = Rest(9, 2000, 1000, 16, kOak);
        own.m_szOrder = "Kitchen";
        own.m_nCart = 0;
        m_db.m_arWaste = {Rest(7, 1000, 600, 16, kOak), reserved, own};
        m_lines = {Line("1", "Desk", 400, 300, 16, kOak, 4), Line("2", "Desk", 500, 400, 16, kPine, 2),
                   Line("3", "Shelf", 600, 300, 18, kOak, 3),
                   Line("4", "- not in article -", 200, 100, 16, kOak, 2),
                   Line("5", "Desk", 300, 300, 16, kOak, 1, 3)};
    }

    // Everything the run wrote reads back as it stands in memory.
    void ExpectFilesEqualMemory()
    {
        // Copies are needed because ReadSheet and ReadWaste replace these very vectors in m_db;
        // without them the files would be compared with themselves.
        const std::vector<CSheet> sheets = m_db.m_arSheet;
        const std::vector<CSheetWaste> rests = m_db.m_arWaste;
        ASSERT_EQ(m_db.ReadSheet(), 1);
        ASSERT_EQ(m_db.m_arSheet.size(), sheets.size());
        for (size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_TRUE(m_db.m_arSheet[i] == sheets[i]) << i;
            // Compared apart from the equality above, so that a wrong amount shows up whatever
            // operator== looks at.
            EXPECT_EQ(m_db.m_arSheet[i].m_nAmount, sheets[i].m_nAmount) << i;
        }
        ASSERT_EQ(m_db.ReadWaste(), 1);
        ASSERT_EQ(m_db.m_arWaste.size(), rests.size());
        for (size_t i = 0; i < rests.size(); ++i) {
            EXPECT_EQ(m_db.m_arWaste[i].m_nNumber, rests[i].m_nNumber);
            EXPECT_EQ(m_db.m_arWaste[i].m_szOrderUse, rests[i].m_szOrderUse);
        }
        ASSERT_EQ(m_db.ReadOrderData("Kitchen", CDataBase::kModeOrder), 1);
        std::vector<COrder> lines;
        m_db.GetOrderData(lines);
        CInfo header;
        m_db.GetOrderData(&header);
        ASSERT_EQ(lines.size(), m_lines.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].m_nAmRemain, m_lines[i].m_nAmRemain) << i;
        EXPECT_EQ(header.m_nAmCart, static_cast<int>(m_plans.size()));
        m_db.m_infoOrder.m_nAmCart = header.m_nAmCart;
        std::vector<CCart> plans;
        ASSERT_EQ(m_db.ReadCart(plans), 1);
        ASSERT_EQ(plans.size(), m_plans.size());
        // Comparing the byte images covers whatever ToImage stores of a plan, without a list of
        // fields to keep up to date here.
        for (size_t i = 0; i < plans.size(); ++i) EXPECT_EQ(Image(plans[i]), Image(m_plans[i])) << i;
    }
    // Counts sheets taken from one stock entry, not plans: a merged plan with amount 3 used three
    // sheets. Plans on a rest are left out, because their m_nStock is an index among the rests and
    // could equal a sheet's index by chance.
    int SheetPlansOn(int sheet) const
    {
        int n = 0;
        for (const CCart& c : m_plans)
            if (c.m_bWaste == 0 && c.m_nStock == sheet) n += c.m_nAmount;
        return n;
    }
};

// The progress text is written for every part placed without printf; it
// must read exactly as printf's "%3.0f%%" would, ties and sums included.
TEST(NestPercentTextTest, ReadsAsPrintfWould)
{
    // The halves are exact in binary, so they show the rounding to even: 0.5 gives 0, 1.5 and 2.5
    // both give 2, 12.5 gives 12. The others cover texts longer than the padded width of three,
    // the sign of -0.0, and 1e12, which is beyond a 32-bit integer.
    std::vector<double> values = {0, 0.4, 0.5, 1.5, 2.5, 9.5, 12.5, 49.999, 99.5, 100, 100.5,
                                  999.5, 1000, 123456.5, -0.0, -1, 1e12};
    for (int parts : {3, 7, 8, 333, 4000}) {
        double p = 0;
        // A running sum, not k * 100 / parts, so that the rounding errors of up to 4000 additions
        // are in the tested values; the last sum may lie just beside 100.
        for (int k = 0; k < parts; ++k) values.push_back(p += 100.0 / parts);
    }
    for (double v : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%3.0f%%", v);
        EXPECT_EQ(NestPercentText(v), expected) << v;
    }
}

// The main path with all four groups. The booking is checked from both sides: each stock entry
// must have shrunk by exactly the sheets that the plans claim to be cut from.
TEST_F(NestingRunOrderTest, GroupsBookTheStockAndWriteEverything)
{
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDYES);
    EXPECT_EQ(RunNesting(), kNestFinishedShowPlans);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    // Oak 16 with fibre, Pine 16, Oak 18, Oak 16 without fibre.
    EXPECT_EQ(m_groups, 4);
    // One progress range per group, in the order in which the groups first appear among the lines:
    // 6 + 2 + 3 + 1 = 12 parts, the same total that the plans must hold below.
    EXPECT_EQ(m_user.ranges, (std::vector<int>{6, 2, 3, 1}));
    for (const COrder& l : m_lines) EXPECT_EQ(l.m_nAmRemain, 0) << l.m_szNumber;
    EXPECT_EQ(PartsOnPlans(), 12);
    EXPECT_EQ(m_info.m_nAmCart, static_cast<int>(m_plans.size()));

    // The free rest is used first and reserved; the others are never offered.
    EXPECT_EQ(m_db.m_arWaste[0].m_szOrderUse, "Kitchen");
    EXPECT_EQ(m_db.m_arWaste[1].m_szOrderUse, "Bath");
    EXPECT_EQ(m_db.m_arWaste[2].m_szOrderUse, "");
    ASSERT_FALSE(m_plans.empty());
    // m_bWaste holds the number of the rest, not its index: the rest at index 0 has number 7. Zero
    // means that the plan is cut from a sheet.
    EXPECT_EQ(m_plans[0].m_bWaste, 7);
    EXPECT_EQ(m_plans[0].m_fLength, 1000);

    // The amounts from SetUp in the same order; a change there must be repeated here.
    const int before[] = {5, 3, 2, 4};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(m_db.m_arSheet[static_cast<size_t>(s)].m_nAmount, before[s] - SheetPlansOn(s)) << s;
    // These three groups fit on one sheet each. Entry 0 has no fixed count here, because its group
    // is shared between rest 7 and the sheets.
    EXPECT_EQ(SheetPlansOn(1), 1);
    EXPECT_EQ(SheetPlansOn(2), 1);
    EXPECT_EQ(SheetPlansOn(3), 1);

    for (const CCart& c : m_plans) {
        EXPECT_LE(c.m_nAmDtl, 300);
        EXPECT_GT(c.m_fUse, 0);
        EXPECT_LT(c.m_fUse, 100);
        for (int k = 0; k < c.m_nAmDtl; ++k) {
            // m_nId is the zero-based index of the line in m_lines, not the part number printed on
            // it.
            const COrder& line = m_lines[static_cast<size_t>(c.m_dtl[static_cast<size_t>(k)].m_nId)];
            EXPECT_EQ(line.m_fThick, c.m_fThick);
            EXPECT_EQ(line.m_nMaterial, c.m_nMaterial);
            // The two sides code "without fibre" differently: 3 on a line, 1 on a plan.
            EXPECT_EQ(line.m_byFibre == 3, c.m_nFibre == 1);
        }
    }
    EXPECT_EQ(m_routes.size(), m_plans.size());
    EXPECT_EQ(m_user.lastPercent, "100%");
    ExpectFilesEqualMemory();
}

// A file that cannot be opened reads as an empty string, so a before and after comparison also
// works where there was no file at first.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files may grow to `bytes` at most while it lives; a write past that fails
// (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, since SIGXFSZ would otherwise end the
    // process at the first write that is too long. Limit and signal handling belong to the whole
    // process, so writes on other threads are held to it too.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The word struct is required: a function of the same name hides the type.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &m_signal);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        // Starts from the saved limit so that the hard limit stays as it was. Only the soft limit
        // is lowered, which lets the destructor raise it again without special rights.
        struct rlimit small = m_limit;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Undone in reverse order: the limit goes up again before the signal gets its old handling
    // back, so at no moment is the low limit in force with a signal that kills.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        ::sigaction(SIGXFSZ, &m_signal, nullptr);
    }

private:
    struct sigaction m_signal {};
    struct rlimit m_limit {};
};

// Only the plan file fails here, while the order and stock files fit under the limit. The run must
// then tell of the failure instead of asking the closing question, and keep its results in memory.
TEST_F(NestingRunOrderTest, ResultsThatCannotBeStoredAreNotCalledCompleted)
{
    EXPECT_EQ(m_db.WriteSheet(), 1);
    EXPECT_EQ(m_db.WriteWaste(), 1);
    const std::string plansBefore = ReadFile(File("Kitchen.pln"));
    int state = -1;
    {
        // Plan files are larger than this; the order and the stock fit.
        FileSizeLimit limit(8192);
        m_platform.ExpectMessage(StrId::MsgResultsNotStored);
        state = RunNesting();
    }
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_EQ(state, kNestFinished) << "no offer to view plans that exist only in memory";
    // Told once, after the writes, with the file and the system's reason.
    ASSERT_FALSE(m_platform.Shown().empty());
    const KMessage& told = m_platform.Shown().back();
    EXPECT_EQ(told.stringId, StrId::MsgResultsNotStored);
    EXPECT_NE(told.text.find(File("Kitchen.pln").string()), std::string::npos) << told.text;
    EXPECT_NE(told.text.find(std::strerror(EFBIG)), std::string::npos) << told.text;
    for (const KMessage& m : m_platform.Shown()) EXPECT_NE(m.stringId, StrId::MsgViewPlans) << "nothing called completed";
    // The results stay in memory to be saved later; the old file is whole.
    EXPECT_FALSE(m_plans.empty());
    EXPECT_EQ(ReadFile(File("Kitchen.pln")), plansBefore);
}

TEST_F(NestingRunOrderTest, FailedWritesAreToldOnceInTheOrderOfTheFiles)
{
    // The plan file is written beside the others, on a thread of its own;
    // its failure still stands where it always did: after the order's and
    // before the stock's.
    ASSERT_EQ(m_db.WriteSheet(), 1);
    ASSERT_EQ(m_db.WriteWaste(), 1);
    const std::string sheetsBefore = ReadFile(File("sheet.kvf"));
    m_platform.ExpectMessage(StrId::MsgResultsNotStored);
    {
        FileSizeLimit limit(64);  // smaller than every file the run writes
        // RunNesting would not do here: it first writes the stock files and expects that to
        // succeed, which the limit of 64 bytes prevents. They are therefore written above, before
        // the limit takes hold.
        EXPECT_EQ(RunNestingOnStoredStock(), kNestFinished);
    }
    EXPECT_TRUE(m_platform.AllExpectedShown());
    int told = 0;
    for (const KMessage& m : m_platform.Shown()) told += m.stringId == StrId::MsgResultsNotStored;
    EXPECT_EQ(told, 1);
    const std::string text = m_platform.Shown().back().text;
    const size_t order = text.find(File("Kitchen.kvr").string());
    const size_t plans = text.find(File("Kitchen.pln").string());
    const size_t sheets = text.find(File("sheet.kvf").string());
    ASSERT_NE(order, std::string::npos) << text;
    ASSERT_NE(plans, std::string::npos) << text;
    ASSERT_NE(sheets, std::string::npos) << text;
    // The positions of the three paths within the one message give the order in which the failures
    // are listed.
    EXPECT_LT(order, plans) << text;
    EXPECT_LT(plans, sheets) << text;
    EXPECT_EQ(ReadFile(File("sheet.kvf")), sheetsBefore) << "a failed write leaves the old file whole";
}

TEST_F(NestingRunOrderTest, ClosingQuestionNamesThePartsWithoutAPlace)
{
    m_lines.push_back(Line("6", "Wardrobe", 3000, 2500, 16, kOak, 1));  // larger than any sheet
    m_lines.push_back(Line("7", "- not in article -", 3000, 2500, 16, kOak, 2));
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    EXPECT_EQ(RunNesting(), kNestFinished);
    ASSERT_FALSE(m_platform.Shown().empty());
    EXPECT_EQ(m_platform.Shown().back().text,
              "Parts Nos are not nested: 6 - Wardrobe, 7.\nNesting is completed. View nesting plan(s)?");
    EXPECT_EQ(m_platform.Shown().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(m_lines[5].m_nAmRemain, 1);
    EXPECT_EQ(m_lines[6].m_nAmRemain, 2);
}

// One part per unit: a run of more parts than it can place in reasonable
// time is refused before it starts, naming the line where the limit passes.
TEST_F(NestingRunOrderTest, ARunOfTooManyPartsIsRefusedNamingTheLine)
{
    struct Case {
        int first, second;
        const char* named;  // nullptr: the run goes on to the closing question
    };
    const long long limit = CNestingRun::kMaxRunParts;
    const Case cases[] = {
        {static_cast<int>(limit - 100), 101, "7 - Wardrobe"},
        {static_cast<int>(limit + 1), 1, "6"},
        {2147483647, 2147483647, "6"},  // summed in 64 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Assigns stock and lines afresh, so that the lines added for one case do not pile up in
        // the next.
        SetUp();
        m_platform.ClearShown();
        m_lines.push_back(Line("6", "- not in article -", 100, 100, 16, kOak, 1));
        // Set directly, because Line also stores its amount as a 16-bit number, which could not
        // hold these values.
        m_lines.back().m_nAmRemain = c.first;
        m_lines.push_back(Line("7", "Wardrobe", 100, 100, 16, kOak, 1));
        m_lines.back().m_nAmRemain = c.second;
        m_platform.ExpectMessage(StrId::MsgTooManyRunParts);
        EXPECT_EQ(RunNesting(), kNestFinished);
        EXPECT_TRUE(m_platform.AllExpectedShown());
        ASSERT_FALSE(m_platform.Shown().empty());
        const std::string& text = m_platform.Shown().back().text;
        EXPECT_NE(text.find("part No " + std::string(c.named) + "."), std::string::npos) << text;
        EXPECT_NE(text.find(std::to_string(limit)), std::string::npos) << text;
        EXPECT_FALSE(m_written);
        EXPECT_TRUE(m_plans.empty());
        EXPECT_FALSE(std::filesystem::exists(File("Kitchen.pln")));
    }
}

TEST_F(NestingRunOrderTest, AStopMidwayWritesWhatWasDoneConsistently)
{
    m_lines = {Line("1", "Desk", 900, 600, 16, kOak, 30)};
    m_db.m_bWasteNest = 0;
    // The stop is requested from within the run, on the fifth step. The parts need more than one
    // sheet, so this falls well before the end. The run may place a few more before it notices,
    // hence the range checked below instead of an exact count.
    m_user.onStep = [this](int step) {
        if (step == 5) m_state.store(kNestStopRequested);
    };
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    EXPECT_EQ(RunNesting(), kNestFinished);
    EXPECT_TRUE(m_platform.AllExpectedShown());
    EXPECT_TRUE(m_written);
    const int placed = 30 - m_lines[0].m_nAmRemain;
    EXPECT_GE(placed, 5);
    EXPECT_LT(placed, 30);
    EXPECT_EQ(PartsOnPlans(), placed);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 5 - SheetPlansOn(0));
    ExpectFilesEqualMemory();
}

TEST_F(NestingRunOrderTest, IdenticalConsecutivePlansMergeWhenAsked)
{
    // Trims of 10 leave 2780 by 2050 of a sheet, room for just one such part. Three parts
    // therefore give three identical plans in a row, which merge into one with amount 3. The stock
    // still drops by three sheets, from 5 to 2, while the header counts one plan.
    m_lines = {Line("1", "Desk", 2000, 1900, 16, kOak, 3)};
    m_db.m_bWasteNest = 0;
    m_db.m_bAmountCart = 1;
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    ASSERT_EQ(m_plans.size(), 1u);
    EXPECT_EQ(m_plans[0].m_nAmount, 3);
    EXPECT_EQ(m_info.m_nAmCart, 1);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 2);
    ExpectFilesEqualMemory();
}

TEST_F(NestingRunOrderTest, WithoutTheOptionEachSheetKeepsItsPlan)
{
    m_lines = {Line("1", "Desk", 2000, 1900, 16, kOak, 3)};
    m_db.m_bWasteNest = 0;
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    ASSERT_EQ(m_plans.size(), 3u);
    for (const CCart& c : m_plans) EXPECT_EQ(c.m_nAmount, 1);
    EXPECT_EQ(m_info.m_nAmCart, 3);
}

TEST_F(NestingRunOrderTest, NoStockIsAskedAboutAndYesGoesOn)
{
    // No stock is 19 thick. Placed first, this line brings the question before anything is nested,
    // so the later lines show that Yes really goes on.
    m_lines.insert(m_lines.begin(), Line("9", "Desk", 300, 200, 19, kPine, 2));
    m_platform.ExpectMessage(StrId::MsgNoStock, IDYES);
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    ASSERT_GE(m_platform.Shown().size(), 2u);
    const std::string& text = m_platform.Shown()[0].text;
    EXPECT_NE(text.find("fiber 'Lengthwise', material 'Pine'  and thickness 19.0 "), std::string::npos) << text;
    EXPECT_NE(text.find("\n\nContinue?"), std::string::npos);
    // A percent sign left in the text would mean a format placeholder that was not filled in.
    EXPECT_EQ(text.find('%'), std::string::npos);
    EXPECT_EQ(m_lines[0].m_nAmRemain, 2);
    EXPECT_EQ(m_lines[1].m_nAmRemain, 0);
    // rfind with position 0 can match only at the very start, so this checks how the text begins.
    EXPECT_EQ(m_platform.Shown().back().text.rfind("Parts Nos are not nested: 9 - Desk.\n", 0), 0u);
}

TEST_F(NestingRunOrderTest, NoStockAndNoEndsTheRunWithoutWriting)
{
    m_lines = {Line("9", "Desk", 300, 200, 19, kPine, 2)};
    m_platform.ExpectMessage(StrId::MsgNoStock, IDNO);
    EXPECT_EQ(RunNesting(), kNestFinished);
    EXPECT_FALSE(m_written);
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.pln")));
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.kvr")));
}

TEST_F(NestingRunOrderTest, NoStockAndNoAfterPlansWritesWithoutTheQuestion)
{
    // Placed last, so that the groups before it already have plans when No ends the run. Those
    // plans are kept and written, and the list of shown messages proves that no closing question
    // followed.
    m_lines.push_back(Line("9", "Desk", 300, 200, 19, kPine, 2));
    m_platform.ExpectMessage(StrId::MsgNoStock, IDNO);
    EXPECT_EQ(RunNesting(), kNestFinished);
    EXPECT_TRUE(m_written);
    EXPECT_EQ(m_platform.ShownIds(), std::vector<int>{StrId::MsgNoStock});
    ExpectFilesEqualMemory();
}

TEST_F(NestingRunOrderTest, NothingPlacedAnywhereReportsNoPlans)
{
    // Oak 16 is in stock, so nothing is asked about missing stock; the part is simply larger than
    // every sheet and rest, and the run ends without a plan.
    m_lines = {Line("6", "Wardrobe", 3000, 2500, 16, kOak, 1)};
    m_platform.ExpectMessage(StrId::MsgNoPlans, IDOK);
    EXPECT_EQ(RunNesting(), kNestFinished);
    EXPECT_FALSE(m_written);
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.pln")));
}

TEST_F(NestingRunOrderTest, EmptyOrAllNestedOrdersChangeNothing)
{
    m_lines.clear();
    m_platform.ExpectMessage(StrId::MsgNoParts, IDOK);
    EXPECT_EQ(RunNesting(), kNestFinished);
    EXPECT_EQ(m_user.messages, std::vector<std::string>{"There are no parts to nest."});

    m_lines = {Line("1", "Desk", 400, 300, 16, kOak, 4)};
    m_lines[0].m_nAmRemain = 0;
    // The first run left the state at finished, so it is set back to running before the second.
    m_state = kNestRunning;
    m_platform.ExpectMessage(StrId::MsgAllNested, IDOK);
    EXPECT_EQ(RunNesting(), kNestFinished);
    // The results of both runs collect in this list, so a single entry also shows that the empty
    // order reported none.
    EXPECT_EQ(m_user.results, std::vector<std::string>{"All parts are nested."});
    EXPECT_FALSE(m_written);
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 5);
    EXPECT_FALSE(std::filesystem::exists(File("Kitchen.kvr")));
}

TEST_F(NestingRunOrderTest, EarlierPlansStayAndNewOnesFollow)
{
    CCart earlier;
    // Stock index 1, the Oak 18 sheet, marks the earlier plan: the new parts are 16 thick and
    // cannot come from that entry.
    earlier.m_nStock = 1;
    earlier.m_nAmount = 1;
    earlier.m_nAmDtl = 0;
    m_plans = {earlier};
    m_info.m_nAmCart = 1;
    m_lines = {Line("1", "Desk", 400, 300, 16, kOak, 2)};
    m_platform.ExpectMessage(StrId::MsgViewPlans, IDNO);
    RunNesting();
    ASSERT_GE(m_plans.size(), 2u);
    EXPECT_EQ(m_plans[0].m_nStock, 1);
    EXPECT_EQ(m_plans[0].m_nAmDtl, 0);
    EXPECT_EQ(m_info.m_nAmCart, static_cast<int>(m_plans.size()));
}

}  // namespace
