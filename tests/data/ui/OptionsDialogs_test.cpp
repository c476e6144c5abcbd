// The "Options" sheet on the offscreen platform: OK, Apply and Cancel, the
// checks of every page before any page applies, and a change of units
// converting once.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "../DbTestSupport.h"
#include "CEditDialogHooks.h"
#include "CListCtrlSort.h"
#include "CPropertyPage.h"
#include "CPropertySheetDlg.h"
#include "ModalDriver.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "korvbzf.h"

namespace {

// The search goes through all descendants by object name and type. A widget that is not found is
// reported by name and returned as null. EXPECT is used because the fatal ASSERT macros cannot
// stand in a function that returns a value.
template <class T>
T* Child(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Null when the modal widget is some other dialog, such as one opened from a page of the sheet.
CPropertySheetDlg* Sheet(QWidget* modal) { return qobject_cast<CPropertySheetDlg*>(modal); }

// Picks an entry the way a user does. Qt sends activated() on user interaction alone, so
// setCurrentIndex by itself would move the box without reaching code that listens for a user's
// choice; the signal is therefore emitted by hand, after the index is in place.
void Choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Starts each test with stored parameters, the one material "Oak" and the current order "Kitchen",
// so a test can compare both the members of m_db and the bytes of param.kvf with what the sheet
// did.
class OptionsDialogsTest : public DbTest {
protected:
    OptionsDialogsTest()
    {
        m_db.SetParamDefaults();
        // The kerf of 4 mm is set before WriteParam so that file and memory agree. The conversion
        // tests below start from this number.
        m_db.m_fWidCut = 4.0f;
        m_db.WriteParam();
        CMaterial oak("Oak");
        m_db.AddData(oak, false);
        m_db.WriteMaterial();
        std::vector<COrder> lines(1);
        CInfo header;
        // One stored line is enough for the database to count as holding sizes, which blocks a
        // change of units. Tests that convert must call WithoutOrder() first.
        m_db.WriteOrderData("Kitchen", "", header, {}, lines, 0);
        m_db.m_strOrderName = "Kitchen";
    }
    // Units change only over a database without stored sizes.
    void WithoutOrder()
    {
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_EQ(m_db.DeleteOrderData("Kitchen", CDataBase::kModeOrder), 1);
        m_db.m_strOrderName = LoadStr(StrId::NoOrder);
    }
    // The offset counts from behind the first 8 bytes of param.kvf: ParamFloat(64) reads the four
    // bytes that start at byte 72. Reading the file, not m_db, shows that a value was really
    // written.
    float ParamFloat(size_t offset) const { return F32At(ReadFileBytes(m_work.Path() / "param.kvf"), 8 + offset); }
    CMaterial Oak()
    {
        // Read again first, so that the checks see the stored material and not a copy left in
        // memory.
        m_db.ReadMaterial();
        CMaterial m;
        EXPECT_TRUE(m_db.GetData(0, &m));
        return m;
    }
};

// Edits two pages in one visit and presses OK once. Both values must reach param.kvf, and the trim
// must also reach the material.
TEST_F(OptionsDialogsTest, OkAppliesEveryShownPage)
{
    // The driver has to exist before EditParam is called, because EditParam returns only when the
    // sheet is closed. The lambda works the sheet in the meantime, and Done() afterwards tells
    // that it ran.
    ModalDriver driver([](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        EXPECT_EQ(sheet->windowTitle(), "Options");
        EXPECT_EQ(sheet->GetPageCount(), 6);
        // This field starts out disabled, since "Equal" is on with the fixture's data. setText
        // works on a disabled field all the same.
        Child<QLineEdit>(modal, "editTop")->setText("5.00");
        sheet->SetActivePage(1);
        Child<QLineEdit>(modal, "editLenWaste")->setText("300");
        sheet->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditParam(0), 1);
    ASSERT_TRUE(driver.Done());
    EXPECT_FLOAT_EQ(ParamFloat(64), 5.0f);
    EXPECT_FLOAT_EQ(ParamFloat(140), 300.0f);
    EXPECT_FLOAT_EQ(Oak().m_fDistBorderTop, 5.0f) << "the order's material took the shown values";
    EXPECT_TRUE(m_platform.Shown().empty());
}

// Apply writes 250 and Cancel drops the 400 typed after it. EditParam returns 0 for the Cancel
// even though the earlier Apply has changed the database, so its result does not tell whether
// anything was written.
TEST_F(OptionsDialogsTest, CancelAfterApplyKeepsWhatApplyWrote)
{
    ModalDriver driver([](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        Child<QLineEdit>(modal, "editLenWaste")->setText("250");
        sheet->PressButton(CPropertySheetDlg::ID_APPLY_NOW);
        Child<QLineEdit>(modal, "editLenWaste")->setText("400");
        sheet->PressButton(IDCANCEL);
    });
    EXPECT_EQ(m_db.EditParam(1), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_FLOAT_EQ(m_db.m_fLenWaste, 250.0f);
}

TEST_F(OptionsDialogsTest, RefusalLeavesBothFilesAsTheyWereAndTheNextOkConvertsOnce)
{
    WithoutOrder();
    m_db.WriteMaterial();
    // Both files are kept as bytes, taken after the last write of the setup, so any later
    // difference comes from the refused sheet.
    const std::string material = Read("material.kvf");
    const std::string param = ReadFileBytes(m_work.Path() / "param.kvf");
    // Imperial chosen, but the top trim refused: nothing converted, nothing written.
    ModalDriver refused([this](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        // One above the limit of 30 mm that the message names. The bad value sits on page 0 while
        // OK is pressed on page 5, so the refusal has to come from a page that is not in front.
        Child<QLineEdit>(modal, "editTop")->setText("31");
        sheet->SetActivePage(5);
        Choose(Child<QComboBox>(modal, "comboUnits"), 1);
        // Announced before the button is pressed, because the message comes up inside PressButton.
        m_platform.ExpectMessage(StrId::MsgBadEdgeDistance);
        sheet->PressButton(IDOK);
        EXPECT_TRUE(m_platform.AllExpectedShown());
        EXPECT_EQ(sheet->GetActiveIndex(), 0) << "the refusing page is shown";
        // The first refusal must not leave the page half converted: the same field is refused
        // again with the same message.
        m_platform.ExpectMessage(StrId::MsgBadEdgeDistance);
        sheet->PressButton(IDOK);  // a second try is refused again, converting nothing
        sheet->PressButton(IDCANCEL);
    });
    EXPECT_EQ(m_db.EditParam(0), 0);
    ASSERT_TRUE(refused.Done());
    // ASSERT, because the next line reads the first entry.
    ASSERT_EQ(m_platform.Shown().size(), 2u);
    // The limit is still given in millimetres although inches are chosen in the box, so the check
    // ran in the old units.
    EXPECT_NE(m_platform.Shown()[0].text.find("30 mm"), std::string::npos) << m_platform.Shown()[0].text;
    EXPECT_EQ(Read("material.kvf"), material);
    EXPECT_EQ(ReadFileBytes(m_work.Path() / "param.kvf"), param);

    // Refused once, corrected, then OK: converted exactly once.
    ModalDriver corrected([this](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        Child<QLineEdit>(modal, "editTop")->setText("31");
        sheet->SetActivePage(5);
        Choose(Child<QComboBox>(modal, "comboUnits"), 1);
        m_platform.ExpectMessage(StrId::MsgBadEdgeDistance);
        sheet->PressButton(IDOK);
        // Typed in millimetres, as the units have not changed yet. The OK that follows checks 3
        // against the metric limits and then converts it.
        Child<QLineEdit>(modal, "editTop")->setText("3");
        sheet->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditParam(0), 1);
    ASSERT_TRUE(corrected.Done());
    // 4 mm is 4 / 25.4, about 0.157 in. A second conversion would give about 0.006, so comparing
    // with this value catches a kerf that was converted twice, in the parameters and in the
    // material.
    const float inch4 = ConvertUnit(4.0f, kUnitsMetric, kUnitsInch, 0, 0, kKindLength);
    // The units are stored as an integer, at offset 468 behind the same 8 bytes that ParamFloat
    // skips.
    EXPECT_EQ(I32At(ReadFileBytes(m_work.Path() / "param.kvf"), 8 + 468), kUnitsInch);
    EXPECT_FLOAT_EQ(ParamFloat(84), inch4);
    EXPECT_FLOAT_EQ(ParamFloat(64), ConvertUnit(3.0f, kUnitsMetric, kUnitsInch, 0, 0, kKindLength));
    EXPECT_FLOAT_EQ(Oak().m_fWidCut, inch4);
}

// Page 1 is already built and filled in millimetres when the units change on page 5. After Apply
// it must show inches, or the final OK would read its old millimetre text as inches.
TEST_F(OptionsDialogsTest, ShownRestSizesFollowTheNewUnits)
{
    WithoutOrder();
    ModalDriver driver([](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        sheet->SetActivePage(5);
        Choose(Child<QComboBox>(modal, "comboUnits"), 1);
        sheet->PressButton(CPropertySheetDlg::ID_APPLY_NOW);
        sheet->SetActivePage(1);
        EXPECT_EQ(Child<QLabel>(modal, "labelLenUnit")->text(), "in");
        EXPECT_EQ(Child<QLineEdit>(modal, "editLenWaste")->text(), "3.94") << "two decimals in inches";
        sheet->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditParam(1), 1);
    ASSERT_TRUE(driver.Done());
    // The exact converted value gives way to the rounded text on the page, because OK reads the
    // edit back.
    EXPECT_FLOAT_EQ(m_db.m_fLenWaste, 3.94f) << "what the edit shows is applied";
    // Page 0 is not opened in this test, so the kerf does not pass through a text with two
    // decimals.
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, ConvertUnit(4.0f, 0, 1, 0, 0, kKindLength)) << "the General page kept it exact";
}

// Goes through the dialog behind "buttonFormat", which keeps the metric system and changes the
// unit within it from millimetres to centimetres.
TEST_F(OptionsDialogsTest, DataFormatChangesTheLengthUnitAndConvertsToIt)
{
    WithoutOrder();
    ModalDriver driver([](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        // A second driver for the inner dialog, built before the click that opens it, since
        // click() does not return until that dialog is closed.
        ModalDriver format([](QWidget* dlg) {
            auto* list = Child<CListCtrlSort>(dlg, "list");
            EXPECT_EQ(list->GetItemCount(), 4);
            list->SetCurSel(1, true);  // thickness
            auto* units = Child<QComboBox>(dlg, "comboUnits");
            EXPECT_EQ(units->count(), 2);
            Choose(units, 1);
            // Column 1 of row 0 is the unit of lengths. Row 1 was the one changed, so this checks
            // that the two units are tied together.
            EXPECT_EQ(list->GetItemText(0, 1), "cm") << "lengths follow the thickness";
            Child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        Child<QPushButton>(modal, "buttonFormat")->click();
        EXPECT_TRUE(format.Done());
        sheet->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditParam(5), 1);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(m_db.m_nUnitSize, 1);
    EXPECT_EQ(m_db.m_nUnitThick, 1);
    // The system arguments are both 0 here and the length unit goes from 0 to 1, so 4 mm becomes
    // 0.4 cm.
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, ConvertUnit(4.0f, 0, 0, 0, 1, kKindLength));
    EXPECT_FLOAT_EQ(Oak().m_fWidCut, 0.4f);
}

// The fixture's order is left in place, so both ways to new units are refused: the box on the page
// and the format dialog.
TEST_F(OptionsDialogsTest, UnitsStayWhileAnOrderHoldsSizes)
{
    const std::string param = ReadFileBytes(m_work.Path() / "param.kvf");
    ModalDriver driver([this](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        auto* units = Child<QComboBox>(modal, "comboUnits");
        // On the page the refusal comes with the choice itself, so the message is announced before
        // Choose.
        m_platform.ExpectMessage(StrId::MsgUnitsHoldStoredSizes);
        Choose(units, 1);
        EXPECT_TRUE(m_platform.AllExpectedShown());
        EXPECT_EQ(units->currentIndex(), 0) << "the box shows the units kept";
        ModalDriver format([this](QWidget* dlg) {
            Child<CListCtrlSort>(dlg, "list")->SetCurSel(0, true);
            Choose(Child<QComboBox>(dlg, "comboUnits"), 1);
            // In the format dialog the choice is accepted at first and the refusal comes with OK,
            // so the message is announced after Choose.
            m_platform.ExpectMessage(StrId::MsgUnitsHoldStoredSizes);
            Child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        Child<QPushButton>(modal, "buttonFormat")->click();
        EXPECT_TRUE(format.Done());
        EXPECT_TRUE(m_platform.AllExpectedShown());
        sheet->PressButton(IDOK);
    });
    // OK still closes the sheet with 1. The refused units are simply kept, and param.kvf is
    // rewritten or left with the same bytes.
    EXPECT_EQ(m_db.EditParam(5), 1);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(m_db.m_nUnits, kUnitsMetric);
    EXPECT_EQ(m_db.m_nUnitSize, 0);
    EXPECT_EQ(m_db.m_nUnitThick, 0);
    EXPECT_FLOAT_EQ(Oak().m_fWidCut, 4.0f) << "still in millimetres";
    EXPECT_EQ(ReadFileBytes(m_work.Path() / "param.kvf"), param);
}

TEST_F(OptionsDialogsTest, MissingFolderIsRefusedWithTheFolderMessage)
{
    // A copy, because the test compares the member with it after the sheet has closed.
    const std::string folder = m_db.m_strPathDb;
    ModalDriver driver([this, folder](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        sheet->SetActivePage(4);
        auto* edit = Child<QLineEdit>(modal, "editPathDb");
        EXPECT_EQ(edit->text().toStdString(), folder);
        // The name is appended to the present path, which gives a folder that does not exist.
        edit->setText(QString::fromStdString(folder + "missing"));
        m_platform.ExpectMessage(StrId::MsgFolderInvalid);
        sheet->PressButton(IDOK);
        EXPECT_TRUE(m_platform.AllExpectedShown());
        EXPECT_EQ(edit->text().toStdString(), folder) << "the database folder is back";
        // A refused OK leaves the sheet open, so the test has to close it with Cancel or EditParam
        // would not return.
        EXPECT_TRUE(sheet->isVisible());
        sheet->PressButton(IDCANCEL);
    });
    EXPECT_EQ(m_db.EditParam(0), 0);
    ASSERT_TRUE(driver.Done());
    // This message has a caption of its own, unlike the range checks of the pages, which use
    // "Options".
    EXPECT_EQ(m_platform.Shown()[0].caption, "Choose folder");
    EXPECT_EQ(m_db.m_strPathDb, folder);
}

TEST_F(OptionsDialogsTest, WithAPlanWindowOpenThereIsNoLocationPage)
{
    // The hooks are shared by the whole test program, so the old one is kept and put back.
    const auto saved = EditDialogHooks().planWindowOpen;
    EditDialogHooks().planWindowOpen = [] { return true; };
    ModalDriver driver([](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        EXPECT_EQ(sheet->GetPageCount(), 5);
        // EditParam is called with 5 and still opens this page, though the sheet has only indexes
        // 0 to 4 now. Callers can go on using the numbers of the full sheet.
        EXPECT_EQ(sheet->GetActivePage()->GetCaption(), "Company Settings");
        sheet->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditParam(5), 1);
    // Restored before the ASSERT, which would otherwise leave the test with the hook still in
    // place.
    EditDialogHooks().planWindowOpen = saved;
    ASSERT_TRUE(driver.Done());
}

// Opens the advanced dialog twice from one sheet: once cancelled, which must leave no trace, and
// once with a refused value that is corrected and accepted.
TEST_F(OptionsDialogsTest, AdvancedOptions)
{
    ModalDriver driver([this](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        // Its enabled state tells whether the page counts as changed.
        auto* apply = Child<QPushButton>(modal, "applyButton");
        ModalDriver cancelled([](QWidget* dlg) {
            auto* saws = Child<QCheckBox>(dlg, "checkWidCutMin");
            EXPECT_EQ(saws->text(), "Minimum distance between saws, mm");
            Choose(Child<QComboBox>(dlg, "comboDirection"), 2);
            EXPECT_FALSE(saws->isEnabled()) << "\"Combined\" takes the saw distance away";
            EXPECT_FALSE(saws->isChecked());
            Child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        Child<QPushButton>(modal, "buttonAdvanced")->click();
        EXPECT_TRUE(cancelled.Done());
        EXPECT_FALSE(apply->isEnabled()) << "Cancel leaves the page unchanged";

        ModalDriver refused([this](QWidget* dlg) {
            Choose(Child<QComboBox>(dlg, "comboDirection"), 0);
            // The switch starts off, so one click turns it on, and m_bDifMin is 1 at the end.
            Child<QCheckBox>(dlg, "checkDifMin")->click();
            // 15.5 is refused and 15 is accepted below. The dialog stays open in between, so the
            // value is corrected in place.
            Child<QLineEdit>(dlg, "editDifMin")->setText("15.5");
            m_platform.ExpectMessage(StrId::MsgBadSizeDifference);
            Child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
            EXPECT_TRUE(dlg->isVisible());
            Child<QLineEdit>(dlg, "editDifMin")->setText("15");
            Child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        Child<QPushButton>(modal, "buttonAdvanced")->click();
        EXPECT_TRUE(refused.Done());
        EXPECT_TRUE(apply->isEnabled());
        sheet->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditParam(0), 1);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(m_db.m_nNestDirect, 0);
    EXPECT_EQ(m_db.m_bDifMin, 1);
    EXPECT_FLOAT_EQ(m_db.m_fDifMin, 15.0f);
    EXPECT_EQ(Oak().m_nNestDirect, 0) << "the order's material took the advanced values";
}

// A value out of range is refused under the sheet's caption, in the order
// of the checks, and its field is enabled and selected even where its
// switch or "Equal" had disabled it.
TEST_F(OptionsDialogsTest, ARefusedFieldIsEnabledAndSelected)
{
    ModalDriver driver([this](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        ASSERT_TRUE(Child<QCheckBox>(modal, "checkEqual")->isChecked());
        // "Equal" copies the left trim to the others, so 31 arrives in the disabled top field as
        // "31.00".
        Child<QLineEdit>(modal, "editLeft")->setText("31");
        // A second bad value next to the trims: the message that comes shows which check runs
        // first.
        Child<QLineEdit>(modal, "editWidCut")->setText("16");
        auto* top = Child<QLineEdit>(modal, "editTop");
        EXPECT_FALSE(top->isEnabled());
        m_platform.ExpectMessage(StrId::MsgBadEdgeDistance);
        sheet->PressButton(CPropertySheetDlg::ID_APPLY_NOW);
        EXPECT_TRUE(m_platform.AllExpectedShown());
        EXPECT_TRUE(top->isEnabled()) << "the top trim is checked first";
        EXPECT_EQ(top->selectedText(), "31.00");

        ModalDriver advanced([this](QWidget* dlg) {
            // Clicked only when it is on, because a click toggles; the test needs the switch off
            // whatever the stored setting is.
            auto* box = Child<QCheckBox>(dlg, "checkCutMax");
            if (box->isChecked()) box->click();
            auto* cutMax = Child<QLineEdit>(dlg, "editCutMax");
            EXPECT_FALSE(cutMax->isEnabled());
            cutMax->setText("13000");
            // Also too large, so the order of the checks decides here as well: the longest cut is
            // tested before the size difference.
            Child<QLineEdit>(dlg, "editDifMin")->setText("16");
            m_platform.ExpectMessage(StrId::MsgBadCutMax);
            Child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
            EXPECT_TRUE(m_platform.AllExpectedShown());
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_TRUE(cutMax->isEnabled()) << "checked whether its switch is on or off";
            EXPECT_EQ(cutMax->selectedText(), "13000");
            Child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        // The main page gets valid values again before the advanced dialog is opened.
        Child<QLineEdit>(modal, "editLeft")->setText("3");
        Child<QLineEdit>(modal, "editWidCut")->setText("4");
        Child<QPushButton>(modal, "buttonAdvanced")->click();
        EXPECT_TRUE(advanced.Done());
        sheet->PressButton(IDCANCEL);
    });
    // The refused Apply wrote nothing and Cancel closed the sheet. The two messages are the one of
    // the page and the one of the advanced dialog, which uses the sheet's caption too.
    EXPECT_EQ(m_db.EditParam(0), 0);
    ASSERT_TRUE(driver.Done());
    ASSERT_EQ(m_platform.Shown().size(), 2u);
    for (const auto& shown : m_platform.Shown()) EXPECT_EQ(shown.caption, "Options");
}

// Walks through the pages of one sheet, checks how their controls depend on each other, and then
// applies it all with a single OK.
TEST_F(OptionsDialogsTest, PageRules)
{
    ModalDriver driver([this](QWidget* modal) {
        CPropertySheetDlg* sheet = Sheet(modal);
        // "Equal": the left trim drives the others, which cannot be typed into.
        EXPECT_TRUE(Child<QCheckBox>(modal, "checkEqual")->isChecked()) << "the four trims are equal";
        // The spin box counts hundredths, so 500 shows as "5.00".
        Child<QSpinBox>(modal, "spinLeft")->setValue(500);
        for (const char* name : {"editTop", "editBottom", "editRight"}) {
            EXPECT_EQ(Child<QLineEdit>(modal, name)->text(), "5.00") << name;
            EXPECT_FALSE(Child<QLineEdit>(modal, name)->isEnabled()) << name;
        }
        // View: the two scales exclude each other.
        sheet->SetActivePage(2);
        auto* fit = Child<QCheckBox>(modal, "checkScaleFit");
        auto* common = Child<QCheckBox>(modal, "checkScaleCommon");
        EXPECT_TRUE(fit->isChecked());
        EXPECT_FALSE(common->isEnabled());
        // The order matters. click() does nothing on a disabled button, so "fit" has to be
        // switched off before "common" can be switched on.
        fit->click();
        common->click();
        EXPECT_FALSE(fit->isEnabled());
        // Print: outlines follow the two kinds of plan; the label size stops at 25.5 mm.
        sheet->SetActivePage(3);
        Child<QCheckBox>(modal, "checkComplectCart")->click();
        EXPECT_FALSE(Child<QComboBox>(modal, "comboCountCart")->isEnabled());
        Child<QCheckBox>(modal, "checkComplectMark")->click();
        // The spin box counts tenths of a millimetre: 255 stands for 25.5 mm, and m_bySymbolHeight
        // is stored in the same tenths.
        EXPECT_EQ(Child<QSpinBox>(modal, "spinSymbolHeight")->maximum(), 255);
        Child<QLineEdit>(modal, "editSymbolHeight")->setText("30.0");
        m_platform.ExpectMessage(StrId::MsgValueRange);
        // Leaving a page checks it first. With 30.0 in the field the change of page is refused and
        // returns false.
        EXPECT_FALSE(sheet->SetActivePage(0)) << "the page keeps the focus";
        EXPECT_TRUE(m_platform.AllExpectedShown());
        Child<QLineEdit>(modal, "editSymbolHeight")->setText("25.5");
        Child<QComboBox>(modal, "comboScale")->setCurrentText("25");
        // Company texts stop where their stored field ends.
        sheet->SetActivePage(5);
        auto* name = Child<QLineEdit>(modal, "editEntName");
        // Fifty keys are typed and the last one does not go in, so the database gets exactly 49
        // characters.
        QTest::keyClicks(name, QString(50, QLatin1Char('N')));
        EXPECT_EQ(name->text().size(), 49);
        sheet->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditParam(0), 1);
    ASSERT_TRUE(driver.Done());
    EXPECT_FLOAT_EQ(m_db.m_fDistBorderTop, 5.0f);
    EXPECT_EQ(m_db.m_bScaleCommon, 1);
    EXPECT_EQ(m_db.m_bScaleFit, 0);
    EXPECT_EQ(m_db.m_bComplectCart, 0);
    EXPECT_EQ(m_db.m_bySymbolHeight, 255);
    EXPECT_EQ(m_db.m_nPrintScale, 25);
    EXPECT_EQ(m_db.m_szEntName, std::string(49, 'N'));
    // The message gives the limit with two decimals, although the field itself shows one.
    EXPECT_NE(m_platform.Shown()[0].text.find("25.50"), std::string::npos) << m_platform.Shown()[0].text;
}

}  // namespace
