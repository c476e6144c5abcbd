// The current order of a workstation, the opened marks and the order list.
#include <algorithm>

#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

// Plays several workstations through separate CDataBase objects on one folder. They share the
// settings of m_platform, so a test sets "Order" again before the next station starts.
class CurrentOrderTest : public DbTest {
protected:
    // An order file as another workstation left it.
    void MakeOrder(const std::string& name, uint16_t opened, uint16_t closed, const std::string& info = "",
                   std::vector<COrder> lines = {})
    {
        CInfo header;
        header.m_wOpened = opened;
        header.m_wClosed = closed;
        header.m_tCreate = 1600000000;
        CDataBase writer;  // writes without touching m_db's state
        writer.m_strPathDb = m_db.m_strPathDb;
        ASSERT_EQ(writer.WriteOrderData(name, info, header, {}, lines, 0), 1);
    }
    std::string Setting(const std::string& key) { return m_platform.GetSetting("Settings", key, "<none>"); }
};

TEST_F(CurrentOrderTest, OpenedMarkIsSeenByASecondWorkstation)
{
    MakeOrder("Kitchen", 0, 0);
    MakeOrder("Hall", 0, 0);
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    ASSERT_EQ(m_db.OpenOrder(), 1);
    EXPECT_EQ(m_db.m_strOrderName, "Kitchen");
    // 0 marks the current order as opened and 1 marks it as closed; 2 writes nothing.
    m_db.SetCurrentOrderStatus(0);

    // The second workstation has its own database object and settings value.
    CDataBase other;
    other.m_strPathDb = m_db.m_strPathDb;
    // With an access value of 0 OpenOrder gives up at once, so the second object needs one of its
    // own.
    other.m_byAccess = 40;
    // The list never shows a station's own order as opened elsewhere, so this choice decides which
    // mark the second station can see.
    other.m_strOrderName = "Hall";
    std::vector<std::string> names, infos;
    std::vector<uint8_t> states, remain;
    std::vector<uint32_t> created;
    other.GetOrderList(names, infos, states, remain, created);
    ASSERT_EQ(names.size(), 2u);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(states[i], names[i] == "Kitchen" ? 1 : 0) << names[i];

    m_platform.SetSetting("Settings", "Order", "Kitchen");
    // Kitchen carries the first station's mark, so taking it needs a Yes. No leads to the first
    // free order, Hall, which is then also remembered in the settings.
    m_platform.ExpectMessage(StrId::Order, IDNO);
    other.OpenOrder();
    EXPECT_EQ(other.m_strOrderName, "Hall") << "refused: the first order nobody has opened";
    ASSERT_FALSE(m_platform.Shown().empty());
    EXPECT_EQ(m_platform.Shown().back().text,
              "Order Kitchen is opened by another user. Set this order as current on this computer?");
    EXPECT_EQ(Setting("Order"), "Hall");

    // The first workstation's own order is never "opened elsewhere" for
    // itself; Hall the second one took at its start.
    m_db.GetOrderList(names, infos, states, remain, created);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(states[i], names[i] == "Hall" ? 1 : 0) << names[i];

    // Closes Kitchen. Hall is still marked, but it is the second station's own order, so its list
    // shows 0 for both.
    m_db.SetCurrentOrderStatus(1);
    other.GetOrderList(names, infos, states, remain, created);
    for (uint8_t s : states) EXPECT_EQ(s, 0) << "closed";
}

TEST_F(CurrentOrderTest, MarkingWritesOnlyTheMarksAndTheTime)
{
    MakeOrder("Kitchen", 0, 0, "first");
    m_platform.SetSetting("Settings", "Order", "Kitchen");
    m_db.OpenOrder();
    // Meanwhile another workstation rewrote the order: more plans, other text.
    CDataBase other;
    other.m_strPathDb = m_db.m_strPathDb;
    CInfo header;
    header.m_nAmCart = 5;
    header.m_tCreate = 1234;
    ASSERT_EQ(other.WriteOrderData("Kitchen", "second", header, {}, {}, 0), 1);
    const std::string before = Read("Kitchen.kvr");

    // m_db still holds the header it read before the other station's rewrite. Writing that whole
    // header back would undo the five plans and the new text, so only the marks and the change
    // time may go out.
    m_db.SetCurrentOrderStatus(0);
    const std::string after = Read("Kitchen.kvr");
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        // The bytes free to change are 72 to 75, the two marks, and 80 to 83, the change time. The
        // creation time between them, 76 to 79, must stay.
        if (i < 72 || (i >= 76 && i < 80) || i >= 84) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    // Both 16-bit marks are read as one number with opened in the low half, so opened gives 1 and
    // closed gives 1 << 16.
    EXPECT_EQ(I32At(after, 72), 1) << "opened 1, closed 0";
    EXPECT_EQ(static_cast<uint32_t>(I32At(after, 80)), m_db.m_infoOrder.m_tChange);
    EXPECT_EQ(I32At(after, 56), 5);
    EXPECT_EQ(I32At(after, 76), 1234);

    m_db.SetCurrentOrderStatus(1);
    EXPECT_EQ(I32At(Read("Kitchen.kvr"), 72), 1 << 16) << "opened 0, closed 1";
    const std::string closed = Read("Kitchen.kvr");
    m_db.SetCurrentOrderStatus(2);
    EXPECT_EQ(Read("Kitchen.kvr"), closed);
}

TEST_F(CurrentOrderTest, StartChoosesTheRememberedOrderOrTheFirstFreeOne)
{
    MakeOrder("Free", 0, 0, "free one");
    // No file has this name, so the remembered order is passed over for the first free one.
    m_platform.SetSetting("Settings", "Order", "Deleted");
    EXPECT_EQ(m_db.OpenOrder(), 1);
    EXPECT_EQ(m_db.m_strOrderName, "Free");
    EXPECT_EQ(m_db.m_strOrderInfo, "free one");
    EXPECT_EQ(Setting("Order"), "Free");

    MakeOrder("Marked", 1, 0);
    m_platform.SetSetting("Settings", "Order", "Marked");
    m_platform.ExpectMessage(StrId::Order, IDYES);
    m_db.OpenOrder();
    EXPECT_EQ(m_db.m_strOrderName, "Marked") << "taken on Yes";

    // Only opened without closed means taken. With both marks set the order is opened without a
    // question, so none is scripted.
    MakeOrder("BothMarks", 1, 1);  // counts as free
    m_platform.SetSetting("Settings", "Order", "BothMarks");
    m_db.OpenOrder();
    EXPECT_EQ(m_db.m_strOrderName, "BothMarks");
}

TEST_F(CurrentOrderTest, NoFreeOrderGivesNoOrder)
{
    MakeOrder("A", 1, 0);
    MakeOrder("B", 1, 0);
    // No order is remembered, so nothing is asked: both are taken and the search ends without a
    // choice.
    m_db.OpenOrder();
    EXPECT_EQ(m_db.m_strOrderName, "No order");
    EXPECT_EQ(Setting("Order"), "<none>") << "the settings are not touched";
}

TEST_F(CurrentOrderTest, EmptyFolderClearsTheRegistryValue)
{
    m_platform.SetSetting("Settings", "Order", "Gone");
    EXPECT_EQ(m_db.OpenOrder(), 1);
    EXPECT_EQ(m_db.m_strOrderName, "No order");
    // An empty folder writes an empty value over "Gone", whereas a folder of taken orders leaves
    // the settings as they were.
    EXPECT_EQ(Setting("Order"), "");
}

TEST_F(CurrentOrderTest, UnusableFolderGivesNoName)
{
    m_db.m_byAccess = 0;
    m_db.m_strOrderName = "x";
    EXPECT_EQ(m_db.OpenOrder(), 0);
    EXPECT_EQ(m_db.m_strOrderName, "");
}

TEST_F(CurrentOrderTest, MakingAnOrderCurrentByName)
{
    std::string title;
    m_db.m_fnSetTitle = [&](const std::string& t) { title = t; };
    // No file exists for "New", so this count must be reset rather than carried into the new
    // order.
    m_db.m_infoOrder.m_nAmCart = 9;  // of the previous order
    EXPECT_EQ(m_db.SetCurrentOrderStatus("New", "text"), 1);
    EXPECT_EQ(Setting("Order"), "New");
    EXPECT_EQ(title, "Korvo Q-Plan [Order - New]");
    EXPECT_EQ(m_db.m_infoOrder.m_nAmCart, 0);
    EXPECT_EQ(m_db.m_strOrderInfo, "");

    MakeOrder("Hall", 1, 0, "old text");
    const std::string before = Read("Hall.kvr");
    m_db.SetCurrentOrderStatus("Hall", "new text");
    EXPECT_EQ(m_db.m_strOrderInfo, "new text");
    const std::string after = Read("Hall.kvr");
    // The text starts at byte 4. Eight characters and the terminator make nine bytes.
    EXPECT_EQ(after.substr(4, 9), std::string("new text") + '\0');
    EXPECT_EQ(after.substr(55), before.substr(55)) << "marks and the rest unchanged";
    EXPECT_EQ(m_db.m_infoOrder.m_wOpened, 1);

    // Four bytes cannot hold a header. The file must not be written to, and the opened mark 1 read
    // from Hall must not survive in memory.
    Write("Short.kvr", "tiny");
    m_db.SetCurrentOrderStatus("Short", "text");
    EXPECT_EQ(m_db.m_infoOrder.m_wOpened, 0) << "nothing of Hall carried over";
    EXPECT_EQ(Read("Short.kvr"), "tiny");
}

TEST_F(CurrentOrderTest, OrderListStatesRemainingPartsAndTimes)
{
    COrder open;
    // The low byte of 256 is 0. The list keeps the remaining state in a uint8_t, so merely
    // narrowing the count would report this order as finished.
    open.m_nAmRemain = 256;
    COrder done;
    MakeOrder("Busy", 0, 0, "busy", {done, open});
    MakeOrder("Done", 0, 0, "done", {done});
    MakeOrder("Locked", 0, 0, "locked");
    // Holds the file until the test ends, so it is still locked when the list is read.
    CForeignLock lock(File("Locked.kvr"), true);
    m_platform.ExpectMessage(StrId::MsgCannotOpenOrder);  // the reader says so, then the list shows it

    std::vector<std::string> names, infos;
    std::vector<uint8_t> states, remain;
    std::vector<uint32_t> created;
    m_db.GetOrderList(names, infos, states, remain, created);
    ASSERT_EQ(names.size(), 3u);
    ASSERT_EQ(infos.size(), 3u);
    ASSERT_EQ(states.size(), 3u);
    ASSERT_EQ(remain.size(), 3u);
    ASSERT_EQ(created.size(), 3u);
    // Entries are found by name, since the order of the list is not part of what is tested.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "Busy") {
            EXPECT_EQ(states[i], 0);
            EXPECT_NE(remain[i], 0);
            EXPECT_EQ(infos[i], "busy");
            EXPECT_EQ(created[i], 1600000000u);
        } else if (names[i] == "Done") {
            EXPECT_EQ(remain[i], 0);
        } else {
            EXPECT_EQ(names[i], "Locked");
            // State 2 stands for an order that cannot be read. It still gets an entry in every
            // list, so the five stay aligned by index.
            EXPECT_EQ(states[i], 2);
            EXPECT_EQ(infos[i], "-- Access is denied --");
        }
    }
}

TEST_F(CurrentOrderTest, MaterialsOfTheCurrentOrderInOrderOfFirstUse)
{
    std::vector<COrder> lines(4);
    const int16_t materials[] = {3, 1, 3, 0};
    for (size_t i = 0; i < 4; ++i) lines[i].m_nMaterial = materials[i];
    MakeOrder("Mat", 0, 0, "", lines);
    m_db.m_strOrderName = "Mat";
    // The leftover 7 shows that the result replaces the list's contents instead of being appended.
    std::vector<uint16_t> used = {7};
    EXPECT_EQ(m_db.GetCurrentOrderData(used), 1);
    // 3, 1, 3, 0 becomes 3, 1, 0: the repeated 3 is dropped and 0 is kept, as it is the index of
    // the first material.
    EXPECT_EQ(used, (std::vector<uint16_t>{3, 1, 0}));
    m_db.m_strOrderName = "No order";
    m_db.GetCurrentOrderData(used);
    EXPECT_TRUE(used.empty());
}

}  // namespace

namespace {

TEST_F(CurrentOrderTest, StartUpLoadReadsEverythingAndChoosesTheOrder)
{
    // A separate object writes the files, so whatever m_db holds afterwards must have come from
    // disk. No edging file is written, and that list has to end up empty.
    CDataBase writer;
    writer.m_strPathDb = m_db.m_strPathDb;
    writer.m_arMaterial = {CMaterial("Oak", 1, 0, 0, 0, 0, 4, 0, 0, 2, 1, 0, 0)};
    writer.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 4)};
    writer.m_arNameDtl = {"Side"};
    ASSERT_EQ(writer.WriteMaterial(), 1);
    ASSERT_EQ(writer.WriteSheet(), 1);
    ASSERT_EQ(writer.WriteNameDtl(), 1);
    CInfo header;
    ASSERT_EQ(writer.WriteOrderData("Kitchen", "info", header, {}, {}, 0), 1);

    m_db.DataBaseInit();
    EXPECT_TRUE(std::filesystem::exists(m_work.Path() / "param.kvf"));
    EXPECT_EQ(m_db.m_arMaterial.size(), 1u);
    EXPECT_EQ(m_db.m_arSheet.size(), 1u);
    EXPECT_EQ(m_db.m_arNameDtl.size(), 1u);
    EXPECT_TRUE(m_db.m_arEdge.empty());
    EXPECT_EQ(m_db.m_strOrderName, "Kitchen");
    EXPECT_EQ(m_db.m_strOrderInfo, "info");
    // Nothing was remembered before, so the only free order is chosen and recorded.
    EXPECT_EQ(Setting("Order"), "Kitchen");
}

}  // namespace

namespace {

// Two workstations starting at once on one free order: exactly one takes it
// without the question, the other is asked.
TEST_F(CurrentOrderTest, TwoWorkstationsStartingAtOnceNeverBothTakeTheOrderUnasked)
{
    m_platform.SetSetting("Settings", "Order", "Shop");
    const std::string folder = m_db.m_strPathDb;
    for (int round = 0; round < 20; ++round) {
        // Written anew each round because the station that won the last one left its opened mark
        // in the file.
        MakeOrder("Shop", 0, 0);
        CWorkstations stations;
        for (int s = 0; s < 2; ++s) {
            stations.Start([this, folder] {
                DbSetBusyWait(10000);
                m_platform.ClearShown();
                m_platform.ExpectMessage(StrId::Order, IDNO);
                CDataBase db;
                db.m_strPathDb = folder;
                db.m_byAccess = 40;
                db.OpenOrder();
                // The message is checked before the name: 2 means the station was asked, 1 that it
                // took the order unasked, and 3 that neither happened.
                if (!m_platform.Shown().empty()) return 2;
                return db.m_strOrderName == "Shop" ? 1 : 3;
            });
        }
        std::vector<int> codes = stations.Run();
        // Either station may win, so the codes are sorted before comparing. A result of 1, 1 would
        // mean that both took the order unasked; the outcome depends on timing, hence the repeated
        // rounds.
        std::sort(codes.begin(), codes.end());
        ASSERT_EQ(codes, (std::vector<int>{1, 2})) << "round " << round;
    }
}

}  // namespace
