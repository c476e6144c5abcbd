/*
 * Drives a tabbed sheet through its tabs, buttons and the Esc key, and checks which pages it calls
 * and in what order. The recording pages append each call to one log owned by their sheet, so the
 * order across pages can be compared as a plain list. A page is created when it is first shown,
 * and OK, Apply and Cancel reach only the pages created in that run. The sheet also notes its
 * commands, which separates what was pressed from what the pages were told.
 */
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CPropertyPage.h"
#include "CPropertySheetDlg.h"
#include "ModalDriver.h"

namespace {

using Log = std::vector<std::string>;

// A page that writes down every call the sheet makes of it.
class RecordingPage : public CPropertyPage {
public:
    RecordingPage(const QString& caption, Log& log) : CPropertyPage(caption), m_log(log) {}

    bool refuseLeave = false;
    bool refuseApply = false;

    bool OnInitDialog() override { Note("init"); return CPropertyPage::OnInitDialog(); }
    bool OnSetActive() override { Note("active"); return CPropertyPage::OnSetActive(); }
    // Notes the call before deciding, so a refused attempt is logged too. When refuseLeave is set,
    // the base class is not asked. Tests change the flag while the sheet is open, as a user
    // correcting the page would.
    bool OnKillActive() override
    {
        Note("leave");
        return !refuseLeave && CPropertyPage::OnKillActive();
    }
    bool OnApply() override
    {
        Note("apply");
        return !refuseApply && CPropertyPage::OnApply();
    }
    void OnOK() override { Note("ok"); }
    void OnCancel() override { Note("cancel"); }

private:
    void Note(const char* what) { m_log.push_back(GetCaption().toStdString() + " " + what); }
    // A reference to the sheet's log, shared by its pages; the log has to outlive them.
    Log& m_log;
};

// A sheet holding its pages by value, as the catalogue and options sheets do,
// and noting the commands it sees before the standard handling.
class ThreePageSheet : public CPropertySheetDlg {
public:
    explicit ThreePageSheet(int selectPage = 0)
        : CPropertySheetDlg(QString("Catalogues"), nullptr, selectPage), first("P0", log), second("P1", log),
          third("P2", log)
    {
        AddPage(&first);
        AddPage(&second);
        AddPage(&third);
    }

    // Declared ahead of the pages, so it is constructed before them and destroyed after them.
    Log log;
    std::vector<unsigned> commands;
    RecordingPage first, second, third;

protected:
    // Takes the note first and then passes the command on, so commands that end up refused are
    // recorded as well.
    bool OnCommand(unsigned command) override
    {
        commands.push_back(command);
        return CPropertySheetDlg::OnCommand(command);
    }
};

// ASSERT_NE needs a void function and leaves only this helper, not the calling test. The click
// point is in the tab bar's own coordinates, as tabRect gives it.
void ClickTab(QWidget* sheet, int index)
{
    auto* tabs = sheet->findChild<QTabBar*>("pageTabs");
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void ClickButton(QWidget* sheet, const char* name)
{
    auto* button = sheet->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    // Clicking a disabled button does nothing, so without this check a sheet would simply stay
    // open with no hint why.
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
}

// Looks for entries that begin with the page name; the added space keeps "P1" from matching a page
// called "P10".
bool Mentions(const Log& log, const std::string& page)
{
    for (const auto& entry : log)
        if (entry.rfind(page + " ", 0) == 0) return true;
    return false;
}

} // namespace

TEST(PropertySheet, OkAppliesOnlyThePagesShown)
{
    ThreePageSheet sheet;
    ModalDriver driver([&](QWidget* modal) {
        EXPECT_EQ(modal, &sheet);
        EXPECT_EQ(sheet.log, (Log{"P0 init", "P0 active"}));
        ClickTab(modal, 1);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        sheet.log.clear();
        ClickButton(modal, "okButton");
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());
    // The page on view is asked first whether it may be left. Then each created page gets apply
    // and ok in turn, in page order, including P0, which is no longer on view.
    EXPECT_EQ(sheet.log, (Log{"P1 leave", "P0 apply", "P0 ok", "P1 apply", "P1 ok"}));
    EXPECT_FALSE(Mentions(sheet.log, "P2"));
    EXPECT_FALSE(sheet.third.IsCreated());
    EXPECT_EQ(sheet.commands, (std::vector<unsigned>{IDOK}));
}

TEST(PropertySheet, CancelTellsOnlyThePagesShown)
{
    ThreePageSheet sheet(2); // opens on the third page
    ModalDriver driver([&](QWidget* modal) {
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_FALSE(sheet.first.IsCreated());
        ClickTab(modal, 0);
        ClickButton(modal, "cancelButton");
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Cancel does not ask the current page for leave, and it goes in page order: P0 comes before
    // P2 although P2 was opened first.
    EXPECT_EQ(sheet.log, (Log{"P2 init", "P2 active", "P2 leave", "P0 init", "P0 active", "P0 cancel", "P2 cancel"}));
    EXPECT_FALSE(Mentions(sheet.log, "P1"));
}

TEST(PropertySheet, EscapeIsCancel)
{
    ThreePageSheet sheet;
    // Called before the run, this picks the starting page; P0 is never shown and so logs nothing.
    sheet.SetActivePage(1);
    ModalDriver driver([&](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(sheet.log, (Log{"P1 init", "P1 active", "P1 cancel"}));
    EXPECT_EQ(sheet.commands, (std::vector<unsigned>{IDCANCEL}));
}

TEST(PropertySheet, PageRefusingToBeLeftKeepsTheSheetOnIt)
{
    ThreePageSheet sheet;
    sheet.first.refuseLeave = true;
    ModalDriver driver([&](QWidget* modal) {
        auto* tabs = modal->findChild<QTabBar*>("pageTabs");
        auto* stack = modal->findChild<QStackedWidget*>("pageStack");
        // The click has already moved the tab bar when the page refuses, so the tab, the stack and
        // the active index must all be back on page 0.
        ClickTab(modal, 1);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(stack->currentWidget(), &sheet.first);
        EXPECT_FALSE(sheet.second.IsCreated());

        ClickButton(modal, "okButton"); // refused as well: nothing applies
        EXPECT_TRUE(modal->isVisible());
        EXPECT_FALSE(Mentions(sheet.log, "P0 apply"));

        sheet.first.refuseLeave = false; // the user corrected the page
        ClickButton(modal, "okButton");
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.log.back(), "P0 ok");
    EXPECT_FALSE(Mentions(sheet.log, "P1"));
}

TEST(PropertySheet, ApplyFollowsModifiedAndKeepsTheSheetOpen)
{
    ThreePageSheet sheet;
    ModalDriver driver([&](QWidget* modal) {
        auto* apply = modal->findChild<QPushButton*>("applyButton");
        EXPECT_FALSE(apply->isEnabled());
        ClickTab(modal, 1);
        sheet.second.SetModified();
        EXPECT_TRUE(apply->isEnabled());
        sheet.log.clear();

        ClickButton(modal, "applyButton");
        EXPECT_TRUE(modal->isVisible());
        // Apply runs the same steps as OK, also for the unmodified P0, and then activates the
        // current page again because the sheet stays open.
        EXPECT_EQ(sheet.log, (Log{"P1 leave", "P0 apply", "P0 ok", "P1 apply", "P1 ok", "P1 active"}));
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_FALSE(sheet.second.IsModified());

        // The first page refusing its values stops the applying.
        sheet.first.refuseApply = true;
        sheet.log.clear();
        ClickButton(modal, "okButton");
        EXPECT_TRUE(modal->isVisible());
        // The refusal ends the round at once: P0 gets no ok, and P1 is not asked to apply.
        EXPECT_EQ(sheet.log, (Log{"P1 leave", "P0 apply"}));

        ClickButton(modal, "cancelButton");
    });
    // Cancel after Apply still reports Cancel.
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(sheet.commands,
              (std::vector<unsigned>{CPropertySheetDlg::ID_APPLY_NOW, IDOK, IDCANCEL}));
}

// The page objects live as long as the sheet, but their created state lasts for one run. P0 was
// shown in the first run, yet the second starts on P2 and must leave P0 uncreated and out of the
// log.
TEST(PropertySheet, EachRunCreatesItsPagesAfresh)
{
    ThreePageSheet sheet;
    {
        ModalDriver driver([&](QWidget* modal) { ClickButton(modal, "okButton"); });
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
    sheet.log.clear();
    sheet.SetActivePage(2);
    {
        ModalDriver driver([&](QWidget* modal) {
            EXPECT_FALSE(sheet.first.IsCreated());
            ClickButton(modal, "okButton");
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
    EXPECT_EQ(sheet.log, (Log{"P2 init", "P2 active", "P2 leave", "P2 apply", "P2 ok"}));
}

// With no pages DoModal returns -1 at once, which is neither IDOK nor IDCANCEL. No driver is set
// up, since no window opens.
TEST(PropertySheet, NoPagesNoRun)
{
    CPropertySheetDlg sheet(QString("Empty"));
    EXPECT_EQ(sheet.DoModal(), -1);
}
