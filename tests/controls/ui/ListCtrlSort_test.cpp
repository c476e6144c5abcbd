/*
 * Checks a table control that sorts by number, text or picture, keeps a selection and shares out
 * its column widths. Each row's item data is one 32-bit value: the owner's array index sits in the
 * upper 16 bits, and a sort may write its key in the lower 16. The fixture fills a list and
 * remembers which index belongs to which name, so after a sort it can prove that the index
 * travelled with its row. The column tests build their own lists, some inside a dialog, because
 * there the width of the surroundings decides the result.
 */
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "CListCtrlSort.h"
#include "CScriptedPlatform.h"

namespace {

// A list as the dialogs fill it: a name column and a numeric column, each
// row carrying its element's array index as index data.
class ListCtrlSortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.resize(400, 300);
        list.InsertColumn(0, "Name");
        list.InsertColumn(1, "Length", CListCtrlSort::FmtRight);
        list.InsertColumn(2, "Kind");
    }

    // Adds a row whose owner index is `index`, with the given length text.
    void AddRow(int index, const QString& name, const QString& length, int image = -1)
    {
        // Later calls use the returned row rather than a count taken again, so the text, picture
        // and data land on the same row.
        const int row = list.InsertItem(list.GetItemCount(), name);
        list.SetItemText(row, 1, length);
        list.SetItemImage(row, 2, image);
        // Leaves the low half zero for the sort key: index 7 is stored as 0x00070000, and
        // GetIndexData gives 7 back.
        list.SetItemData(row, static_cast<uint32_t>(index) << 16);
        // Names are the lookup key, so they must be unique within a test; a repeated name would
        // replace the earlier index.
        indexOf[name] = index;
    }

    std::vector<QString> Names() const
    {
        std::vector<QString> names;
        for (int row = 0; row < list.GetItemCount(); ++row) names.push_back(list.GetItemText(row, 0));
        return names;
    }

    // Looks each row up by its first-column text. The rows must have come through AddRow, because
    // at() throws for a name the map does not hold.
    void ExpectIndexDataFollowsRows() const
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            EXPECT_EQ(list.GetIndexData(row), indexOf.at(list.GetItemText(row, 0)))
                << list.GetItemText(row, 0).toStdString();
    }

    CListCtrlSort list;
    std::map<QString, int> indexOf;
};

} // namespace

// The values are chosen so that comparing text would give another order: as text "2" stands above
// "12.7" and "100", as a number it stands below both. "abc" is no number and ranks under 2.
TEST_F(ListCtrlSortTest, NumericSortDescendsFirstThenAscends)
{
    AddRow(0, "a", "700");
    AddRow(1, "b", "12.7");
    AddRow(2, "c", "abc");
    AddRow(3, "d", "2");
    AddRow(4, "e", "100");

    list.SortList(1);
    EXPECT_EQ(Names(), (std::vector<QString>{"a", "e", "b", "d", "c"}));
    ExpectIndexDataFollowsRows();

    list.SortList(1);
    EXPECT_EQ(Names(), (std::vector<QString>{"c", "d", "b", "e", "a"}));
    ExpectIndexDataFollowsRows();

    // The third call shows that the direction keeps alternating and does not stay ascending.
    list.SortList(1);
    EXPECT_EQ(Names().front(), "a");
}

// The key is only the low 16 bits of the whole part, so it cannot decide the order. 70000 becomes
// 70000 - 65536 = 4464, less than the 5000 of "mid", and -1 becomes 65535, the largest of all.
// Sorting by key would put "minus" first and "big" behind "mid".
TEST_F(ListCtrlSortTest, NumericSortWritesSixteenBitKeysButOrdersByValue)
{
    AddRow(7, "big", "70000");
    AddRow(8, "minus", "-1");
    AddRow(9, "mid", "5000");
    AddRow(10, "frac", "12.7");

    list.SortList(1); // descending
    EXPECT_EQ(Names(), (std::vector<QString>{"big", "mid", "frac", "minus"}));
    std::map<QString, uint32_t> keys;
    for (int row = 0; row < list.GetItemCount(); ++row)
        keys[list.GetItemText(row, 0)] = list.GetItemData(row) & 0xFFFFu;
    EXPECT_EQ(keys["big"], 4464u);
    EXPECT_EQ(keys["minus"], 65535u);
    EXPECT_EQ(keys["mid"], 5000u);
    // 12.7 is cut to 12, not rounded to 13.
    EXPECT_EQ(keys["frac"], 12u);
    ExpectIndexDataFollowsRows();
}

// 1200.5 and 1200.25 share the whole part 1200, so only a comparison of the full values puts r2
// before r0. As text, "99.25" would rank above both.
TEST_F(ListCtrlSortTest, NumbersStoredAsNumbersSortByValue)
{
    for (int i = 0; i < 4; ++i) list.InsertItem(i, QString("r%1").arg(i));
    const double values[] = {1200.5, 99.25, 1200.25, 10};
    for (int i = 0; i < 4; ++i) {
        list.SetItemNumber(i, 1, values[i], 2);
        list.SetItemData(i, static_cast<uint32_t>(i) << 16);
    }
    EXPECT_EQ(list.GetItemText(0, 1), "1200.50");
    list.SortList(1);
    list.SortList(1); // ascending
    EXPECT_EQ(Names(), (std::vector<QString>{"r3", "r1", "r2", "r0"}));
    // These rows bypass AddRow, so indexOf is empty; the expected index is read from the name
    // instead, "r3" giving 3.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(list.GetIndexData(row), list.GetItemText(row, 0).mid(1).toInt());
}

// A comparison by character code would put "Birch" before "beech", since capitals come first;
// ignoring case, "bee" precedes "bir".
TEST_F(ListCtrlSortTest, TextSortIgnoresCaseAndKeepsItemData)
{
    AddRow(0, "beech", "1");
    AddRow(1, "Ash", "2");
    AddRow(2, "oak", "3");
    AddRow(3, "Birch", "4");
    // Plants a recognisable key in the row of "beech", whose index is 0, to show later whether the
    // text sort overwrites it.
    list.SetItemData(0, list.GetItemData(0) | 0x1234);

    list.SortListStr(0); // descending
    EXPECT_EQ(Names(), (std::vector<QString>{"oak", "Birch", "beech", "Ash"}));
    list.SortListStr(0);
    EXPECT_EQ(Names(), (std::vector<QString>{"Ash", "beech", "Birch", "oak"}));
    ExpectIndexDataFollowsRows();
    // Ascending order has moved "beech" to row 1. Unlike the numeric and picture sorts, the text
    // sort writes no key, so 0x1234 must still be there.
    EXPECT_EQ(list.GetItemData(1), (0u << 16) | 0x1234u) << "the sort key stays as it was";
}

// One direction flag serves the whole list, whichever column or kind of sort comes next. A flag
// per column would make the second sort here descending, since column 0 had not been sorted
// before.
TEST_F(ListCtrlSortTest, DirectionAlternatesAcrossColumnsAndKinds)
{
    AddRow(0, "a", "3", 2);
    AddRow(1, "b", "1", 0);
    AddRow(2, "c", "2", 1);

    list.SortList(1); // first sort: descending
    EXPECT_EQ(Names(), (std::vector<QString>{"a", "c", "b"}));
    list.SortListStr(0); // second: ascending
    EXPECT_EQ(Names(), (std::vector<QString>{"a", "b", "c"}));
    list.SortListImage(2); // third: descending by picture
    EXPECT_EQ(Names(), (std::vector<QString>{"a", "c", "b"}));
    ExpectIndexDataFollowsRows();
    // Row 0 is "a", added with picture 2.
    EXPECT_EQ(list.GetItemData(0) & 0xFFFFu, 2u) << "image sort writes the image index as key";
}

// The selection belongs to the row, not to the position: "x" is selected at row 0 and must still
// be selected after "y" with 9 has moved above it.
TEST_F(ListCtrlSortTest, SelectionAndFocusFollowTheRowsWhenSorted)
{
    AddRow(0, "x", "5");
    AddRow(1, "y", "9");
    AddRow(2, "z", "1");
    list.SetCurSel(0, true);
    list.SortList(1); // descending: y, x, z
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetItemText(list.GetCurSel(), 0), "x");
    EXPECT_EQ(list.currentIndex().row(), 1);
}

// SetCurSel adds or removes one row and leaves the others alone, while -1 addresses all rows. It
// returns the row it changed, or -1. That -1 also comes back for a row out of range, so the
// counts, not the return value, tell the two apart.
TEST_F(ListCtrlSortTest, SelectionOperations)
{
    for (int i = 0; i < 7; ++i) AddRow(i, QString("r%1").arg(i), QString::number(i));
    QSignalSpy changed(&list, &CListCtrlSort::ItemChanged);
    // The stale 99 proves that GetIndexSel empties the vector before filling it.
    std::vector<uint16_t> rows = {99};

    EXPECT_EQ(list.GetCurSel(), -1);
    list.GetIndexSel(&rows);
    EXPECT_TRUE(rows.empty());

    EXPECT_EQ(list.SetCurSel(5, true), 5);
    EXPECT_EQ(list.SetCurSel(2, true), 2); // does not clear row 5
    EXPECT_GT(changed.count(), 0);
    // Focus and current selection part here: selecting row 2 moves the focus there, yet GetCurSel
    // still answers 5. GetIndexSel lists the rows in ascending order, not in the order they were
    // selected.
    EXPECT_EQ(list.GetCurSel(), 5);
    list.GetIndexSel(&rows);
    EXPECT_EQ(rows, (std::vector<uint16_t>{2, 5}));
    EXPECT_EQ(list.CheckSel(2), 1);
    EXPECT_EQ(list.CheckSel(3), 0);
    EXPECT_EQ(list.currentIndex().row(), 2);

    EXPECT_EQ(list.SetCurSel(7, true), -1) << "one past the last row changes nothing";
    EXPECT_EQ(list.GetSelectedCount(), 2);

    EXPECT_EQ(list.SetCurSel(5, false), 5);
    EXPECT_EQ(list.GetCurSel(), 2);

    EXPECT_EQ(list.SetCurSel(-1, true), -1);
    EXPECT_EQ(list.GetSelectedCount(), 7);
    EXPECT_EQ(list.SetCurSel(-1, false), -1);
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_FALSE(list.currentIndex().isValid()) << "focus cleared too";
    EXPECT_EQ(list.GetCurSel(), -1);
}

// After an element leaves the owner's array, the elements behind it move down by one, and the rows
// must follow: "four" goes from 4 to 3, while "one" and "two" stay.
TEST_F(ListCtrlSortTest, MoveIndexDataLowersLaterIndexesAndClearsKeys)
{
    AddRow(1, "one", "1");
    AddRow(2, "two", "2");
    AddRow(3, "three", "3");
    AddRow(4, "four", "4");
    list.SortList(1); // writes keys
    // Makes sure there is a key to clear; otherwise the zero checks below would pass without
    // proving anything.
    ASSERT_NE(list.GetItemData(0) & 0xFFFFu, 0u);

    // The owner removed element 3 and its row.
    list.DeleteItem(list.GetItemText(0, 0) == "three" ? 0 : 1);
    // Called once the row of element 3 is gone, so "four" can take index 3 without two rows
    // claiming it.
    list.MoveIndexData(3);
    std::map<QString, int> after;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        after[list.GetItemText(row, 0)] = list.GetIndexData(row);
        EXPECT_EQ(list.GetItemData(row) & 0xFFFFu, 0u);
    }
    EXPECT_EQ(after, (std::map<QString, int>{{"one", 1}, {"two", 2}, {"four", 3}}));
}

TEST_F(ListCtrlSortTest, HeaderClickReportsTheColumn)
{
    QSignalSpy clicked(&list, &CListCtrlSort::ColumnClicked);
    list.show();
    QHeaderView* header = list.horizontalHeader();
    // A point 5 pixels inside the left edge of the second column. It is in viewport coordinates,
    // which is why the click goes to the header's viewport and not to the header.
    const QPoint inSecond(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inSecond);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
}

TEST(ListCtrlSortColumns, ColumnViewSizesAndRebuild)
{
    CScriptedPlatform platform;
    CListCtrlSort list;
    list.resize(600, 200);
    const char* titles[] = {"A", "B", "C", "D", "E"};
    const uint8_t shown[] = {1, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i) list.AddColumn(QString(titles[i]), CListCtrlSort::FmtLeft, shown[i]);

    // Sizes are percentages shared among the shown columns: 100 / 3 gives 33, and the remaining 1
    // goes to the first, making 34. Hidden columns get 0.
    EXPECT_EQ(*list.GetColumnSizePtr(), (std::vector<uint16_t>{34, 0, 33, 33, 0}));
    // Bit i stands for column i, so columns 0, 2 and 3 give 1 + 4 + 8 = 13.
    EXPECT_EQ(list.GetColumnView(), 0b01101u);
    // Translates a position among the shown columns into the full column number: position 1 is
    // "C", column 2. A position out of range gives 0, which is also a valid column.
    EXPECT_EQ(list.GetColumnIndex(1), 2);
    EXPECT_EQ(list.GetColumnIndex(5), 0);

    list.ReCreate();
    ASSERT_EQ(list.GetColumnCount(), 3);
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // One and a half scroll bars are held back, in whole pixels. With a bar of 15 that is 600 - 22
    // = 578, and a 34 percent column gets 196.
    const int usable = 600 - 3 * scrollBar / 2;
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(), "C");
    EXPECT_EQ(list.GetColumnWidth(0), 34 * usable / 100);
    EXPECT_EQ(list.GetColumnWidth(2), 33 * usable / 100);
    EXPECT_EQ(list.GetExtendedStyle(), 0x31u);

    // Sizes set by the caller stand when they agree with the shown flags.
    *list.GetColumnSizePtr() = {50, 0, 25, 25, 0};
    list.ReCreate();
    EXPECT_EQ(list.GetColumnWidth(0), 50 * usable / 100);
    // A shown column with no size makes the list spread the sizes again.
    (*list.GetColumnViewPtr())[1] = 1;
    list.ReCreate();
    EXPECT_EQ(list.GetColumnCount(), 4);
    EXPECT_EQ(*list.GetColumnSizePtr(), (std::vector<uint16_t>{25, 25, 25, 25, 0}));

    // Hiding every column also zeroes the sizes, and the rebuild must cope with having nothing to
    // share out.
    list.SetColumnView(0);
    EXPECT_EQ(*list.GetColumnSizePtr(), (std::vector<uint16_t>(5, 0)));
    list.ReCreate();
    EXPECT_EQ(list.GetColumnCount(), 0);

    // This overload takes a number in place of a title; when no text is found for it, the header
    // reads "Unknown".
    list.AddColumn(987654u, CListCtrlSort::FmtRight, 1);
    list.ReCreate();
    ASSERT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(), "Unknown");
}

// A dialog fills its lists before it is shown: the columns' share is taken
// from the width the dialog's layout gives the list, not from the size of a
// widget that has not been placed yet.
TEST(ListCtrlSortLayoutTest, UsableWidthIsTheLaidOutWidthBeforeTheDialogShows)
{
    QDialog dialog;
    auto* layout = new QHBoxLayout(&dialog);
    // Without margins the list gets the dialog's full 700 pixels, so only the scroll bar allowance
    // is left to subtract.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* list = new CListCtrlSort;
    layout->addWidget(list);
    dialog.resize(700, 400);
    // The check is only worth something while the dialog is hidden; showing it would have placed
    // the list already.
    ASSERT_FALSE(dialog.isVisible());
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    EXPECT_EQ(list->UsableWidth(), 700 - 3 * scrollBar / 2);
}

TEST(ListCtrlSortColumns, HeadersAndCellsAreNotCutWhereTheListHasRoom)
{
    CScriptedPlatform platform;
    CListCtrlSort list;
    list.resize(500, 200);
    // The widths asked for total 440 of 500, but 20 is too little for its header. The list must
    // widen that column and still keep all three inside the viewport.
    list.InsertColumn(0, "Thickness", CListCtrlSort::FmtRight, 20);
    list.InsertColumn(1, "Material", CListCtrlSort::FmtLeft, 220);
    list.InsertColumn(2, "Q-ty of parts", CListCtrlSort::FmtRight, 200);
    const int row = list.InsertItem(0, "18.0");
    list.SetItemText(row, 1, "Chipboard 18 oak veneered");
    list.show();
    // Lets the event loop handle the showing before the widths are read.
    QTest::qWait(20);
    const QFontMetrics header = list.horizontalHeader()->fontMetrics();
    EXPECT_GE(list.GetColumnWidth(0), header.horizontalAdvance("Thickness"));
    EXPECT_GE(list.GetColumnWidth(1), list.fontMetrics().horizontalAdvance("Chipboard 18 oak veneered"));
    EXPECT_GE(list.GetColumnWidth(2), header.horizontalAdvance("Q-ty of parts"));
    EXPECT_LE(list.GetColumnWidth(0) + list.GetColumnWidth(1) + list.GetColumnWidth(2), list.viewport()->width())
        << "no column pushed the others out of sight";
}

TEST(ListCtrlSortColumns, ColumnsThatCannotFitWidenTheirWindowInsteadOfScrolling)
{
    CScriptedPlatform platform;
    QDialog dialog;
    auto* layout = new QHBoxLayout(&dialog);
    auto* list = new CListCtrlSort;
    layout->addWidget(list);
    dialog.resize(260, 200);
    // The widths asked for add up to only 210; it is the long material text in the cells that
    // forces the dialog beyond 260.
    list->InsertColumn(0, "No", CListCtrlSort::FmtRight, 30);
    list->InsertColumn(1, "Length, mm", CListCtrlSort::FmtRight, 80);
    list->InsertColumn(2, "Material", CListCtrlSort::FmtLeft, 100);
    for (int r = 0; r < 3; ++r) {
        list->InsertItem(r, QString::number(r + 1));
        list->SetItemText(r, 1, "2800.0");
        list->SetItemText(r, 2, "Chipboard White W980 ST2 16");
    }
    dialog.show();
    QTest::qWait(30);
    EXPECT_GT(dialog.width(), 260);
    EXPECT_GE(list->GetColumnWidth(2), list->fontMetrics().horizontalAdvance("Chipboard White W980 ST2 16"))
        << "the material name is shown whole";
    EXPECT_LE(list->GetColumnWidth(0) + list->GetColumnWidth(1) + list->GetColumnWidth(2), list->viewport()->width())
        << "no horizontal scroll bar";
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}
