// The catalogue and stock dialogs on the offscreen platform: entries made
// through them reach the files after OK and leave them untouched after Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "../DbTestSupport.h"
#include "CListCtrlSort.h"
#include "CPropertySheetDlg.h"
#include "FocusChain.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"
#include "korvbzf.h"

namespace {

// Each test opens a dialog through an m_db.Edit call, works it from a ModalDriver callback and
// then judges the database and its files. The Edit call returns only when the dialog has closed,
// so the driver has to exist before it; a dialog opened from another gets its own driver inside
// the outer callback, made before the click that opens it. Done() is checked afterwards, since
// expectations in a callback that did not run would go unnoticed. The fixture starts every test
// with one material, Oak, at index 0.
class CatalogueDialogsTest : public DbTest {
protected:
    CatalogueDialogsTest()
    {
        // The second argument says whether AddData also writes the file; with false that is left
        // to WriteMaterial below. The sheet list is written while still empty, so that a test can
        // compare sheet.kvf before any sheet exists.
        m_db.AddData(CMaterial("Oak"), false);
        m_db.WriteMaterial();
        m_db.WriteSheet();
    }
};

// Searches all descendants, and both the type and the object name must match. A missing widget is
// recorded as a failure but null is still returned, so a call chained to the result depends on the
// name being right.
template <class T>
T* Child(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    // click() runs the connected slots before it returns, so the caller can check the outcome on
    // its next line. The box must contain the button asked for, because button() gives null for
    // one it lacks.
    if (auto* box = Child<QDialogButtonBox>(dialog, "buttonBox")) box->button(which)->click();
}

// Types a name into a page of the Catalogues sheet and presses its Add.
void AddName(QWidget* sheet, const char* page, const char* name)
{
    // The pages use the same object names, such as editName and buttonAdd, so the search has to
    // start at the page. Started at the sheet, it could find the field of another page.
    QWidget* p = Child<QWidget>(sheet, page);
    Child<QLineEdit>(p, "editName")->setText(QString::fromLatin1(name));
    Child<QPushButton>(p, "buttonAdd")->click();
}

void AddMaterial(QWidget* sheet, const char* name) { AddName(sheet, "CPage1RefBook", name); }

// Enters one sheet record into the open add dialog.
void EnterSheet(QWidget* add, const char* length, const char* width, const char* thick, const char* amount)
{
    // Material and fibre are not touched here, so what the dialog shows for them applies. A caller
    // picks the material once and it holds for the records that follow.
    Child<QLineEdit>(add, "editLength")->setText(QString::fromLatin1(length));
    Child<QLineEdit>(add, "editWidth")->setText(QString::fromLatin1(width));
    Child<QLineEdit>(add, "editThick")->setText(QString::fromLatin1(thick));
    Child<QLineEdit>(add, "editAmount")->setText(QString::fromLatin1(amount));
    Child<QPushButton>(add, "buttonAdd")->click();
}

// Opens the add dialog from the Sheets dialog and enters two records.
void AddTwoSheets(QWidget* sheets, const char* material)
{
    ModalDriver add([material](QWidget* dlg) {
        Child<QComboBox>(dlg, "comboMaterial")->setCurrentText(QString::fromLatin1(material));
        EnterSheet(dlg, "2800", "2070", "16", "5");
        EnterSheet(dlg, "2500", "1830", "18", "2");
        // This OK hands the records to the Sheets dialog only. Cancel there still drops them,
        // which CancelLeavesTheFilesAsTheyWere relies on.
        Press(dlg, QDialogButtonBox::Ok);
    });
    Child<QPushButton>(sheets, "buttonAdd")->click();
    EXPECT_TRUE(add.Done());
}

TEST_F(CatalogueDialogsTest, MaterialAndSheetsReachTheFilesOnOk)
{
    // The catalogue comes first because the add dialog refuses a material name that the catalogue
    // does not hold.
    ModalDriver catalogue([](QWidget* sheet) {
        AddMaterial(sheet, "Walnut");
        qobject_cast<CPropertySheetDlg*>(sheet)->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditRef(0, 0), IDOK);
    ASSERT_TRUE(catalogue.Done());

    ModalDriver sheets([](QWidget* dlg) {
        AddTwoSheets(dlg, "Walnut");
        Press(dlg, QDialogButtonBox::Ok);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());

    // Reading both files again replaces the lists in memory, so the checks below see what was
    // saved and not what the dialogs left in m_db.
    m_db.ReadMaterial();
    m_db.ReadSheet();
    const int walnut = m_db.GetDataIndex(CMaterial("Walnut"));
    // Oak has index 0, so the added material must get 1. The sheets store this index, not the
    // name, and the comparisons below are built with it.
    ASSERT_EQ(walnut, 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 2u);
    // The expected sheet is built with 0 in the last place while the stored amount is 5, so the
    // amount gets a check of its own.
    EXPECT_TRUE(m_db.m_arSheet[0] == CSheet(2800, 2070, 16, 0, walnut, 0));
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 5);
    EXPECT_TRUE(m_db.m_arSheet[1] == CSheet(2500, 1830, 18, 0, walnut, 0));
    EXPECT_EQ(m_db.m_arSheet[1].m_nAmount, 2);
    EXPECT_TRUE(m_platform.Shown().empty());
}

// A material's properties: every field's arrows follow its text (the
// maximum length of cut rounded: 3505 stands at 351 tenths), the left trim's
// arrows drive the others while "Equal" is ticked, and OK refuses a value
// outside its field's range under the dialog's caption, the field selected.
TEST_F(CatalogueDialogsTest, MaterialPropertiesArrowsFollowTheTextAndOkRefusesARange)
{
    ModalDriver catalogue([this](QWidget* sheet) {
        AddMaterial(sheet, "Walnut");
        ModalDriver props([this](QWidget* p) {
            EXPECT_EQ(p->windowTitle(), "Properties of material 'Walnut'");
            Child<QLineEdit>(p, "editCutMax")->setText("3505");
            EXPECT_EQ(Child<QSpinBox>(p, "spinCutMax")->value(), 351);
            // These arrows count hundredths, unlike those of the maximum length: 250 is written
            // back as 2.50.
            Child<QSpinBox>(p, "spinWidCut")->setValue(250);
            EXPECT_EQ(Child<QLineEdit>(p, "editWidCut")->text(), "2.50");
            auto* equal = Child<QCheckBox>(p, "checkEqual");
            // A click toggles the box, so it is made only when the box is not ticked yet;
            // otherwise it would release the trims from each other.
            if (!equal->isChecked()) equal->click();
            Child<QSpinBox>(p, "spinLeft")->setValue(650);
            for (const char* trim : {"editLeft", "editTop", "editRight", "editBottom"})
                EXPECT_EQ(Child<QLineEdit>(p, trim)->text(), "6.50") << trim;
            // The chain goes one step further than the texts: the 6.50 that the dialog wrote into
            // the top trim moves that field's own arrows to 6.50 x 100 = 650.
            EXPECT_EQ(Child<QSpinBox>(p, "spinTop")->value(), 650);

            auto* difMin = Child<QLineEdit>(p, "editDifMin");
            difMin->setText("16");
            // The expectation has to be in place before the press, because the message is raised
            // and answered inside that call.
            m_platform.ExpectMessage(StrId::MsgBadSizeDifference);
            Press(p, QDialogButtonBox::Ok);
            EXPECT_TRUE(m_platform.AllExpectedShown());
            // Guards the [0] on the next line, and shows that the refused OK raised one message
            // and no more.
            ASSERT_EQ(m_platform.Shown().size(), 1u);
            // The message carries the bare caption, without the material's name that the window
            // title shows.
            EXPECT_EQ(m_platform.Shown()[0].caption, "Properties of material");
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(difMin->selectedText(), "16.00") << "OK wrote the number back in the field's format";
            // The same open dialog is corrected and confirmed. The values entered before the
            // refusal must survive it, as the checks after the reread show.
            difMin->setText("0.5");
            Press(p, QDialogButtonBox::Ok);
        });
        // The button works on the selected row, and that is Walnut because Add has just selected
        // it. The window title expected above depends on this.
        Child<QPushButton>(Child<QWidget>(sheet, "CPage1RefBook"), "buttonProperties")->click();
        EXPECT_TRUE(props.Done());
        qobject_cast<CPropertySheetDlg*>(sheet)->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditRef(0, 0), IDOK);
    ASSERT_TRUE(catalogue.Done());

    m_db.ReadMaterial();
    CMaterial walnut;
    ASSERT_TRUE(m_db.GetData(m_db.GetDataIndex(CMaterial("Walnut")), &walnut));
    EXPECT_FLOAT_EQ(walnut.m_fCutMax, 3505);
    EXPECT_FLOAT_EQ(walnut.m_fWidCut, 2.5f);
    // Top and bottom were not typed: they got 650 / 100 = 6.5 by following the left trim's arrows.
    EXPECT_FLOAT_EQ(walnut.m_fDistBorderTop, 6.5f);
    EXPECT_FLOAT_EQ(walnut.m_fDistBorderBottom, 6.5f);
    EXPECT_FLOAT_EQ(walnut.m_fDifMin, 0.5f);
}

TEST_F(CatalogueDialogsTest, EnterInTheNameFieldAddsAndKeepsTheSheetOpen)
{
    ModalDriver catalogue([](QWidget* sheet) {
        // As after a look at the list: the focus passed a button first.
        QApplication::setActiveWindow(sheet);
        QWidget* page = Child<QWidget>(sheet, "CPage1RefBook");
        Child<QPushButton>(page, "buttonAdd")->setFocus();
        // In a QDialog a push button that gets the focus can become the default one, which Enter
        // presses. Cancel is focused last, so if it stayed the default, Enter would close the
        // sheet instead of adding the name.
        Child<QPushButton>(sheet, "cancelButton")->setFocus();
        auto* name = Child<QLineEdit>(page, "editName");
        name->setFocus();
        name->setText("Walnut");
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(sheet->isVisible());
        // Two rows are Oak from the fixture and the name just added. A count of one would mean
        // that Enter did not reach Add.
        EXPECT_EQ(Child<CListCtrlSort>(page, "list")->GetItemCount(), 2);
        qobject_cast<CPropertySheetDlg*>(sheet)->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditRef(0, 0), IDOK);
    ASSERT_TRUE(catalogue.Done());
    m_db.ReadMaterial();
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("Walnut")), 1);
}

TEST_F(CatalogueDialogsTest, StockListHeadersNameTheUnitsOfTheirFigures)
{
    // Filled inside the callback, because the list belongs to the dialog, and compared after the
    // dialog has closed.
    QStringList headers;
    ModalDriver sheets([&headers](QWidget* dlg) {
        auto* list = Child<CListCtrlSort>(dlg, "listSheet");
        for (int c = 0; c < list->GetColumnCount(); ++c)
            headers << list->model()->headerData(c, Qt::Horizontal).toString();
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());
    // The expected units are built from the settings in m_db, so the test holds for whatever units
    // are set there. Length and width share the size unit, while thickness has its own.
    const QString mm = QString::fromStdString(GetUnitStr(m_db.m_nUnits, m_db.m_nUnitSize, kDataSize));
    const QString thick = QString::fromStdString(GetUnitStr(m_db.m_nUnits, m_db.m_nUnitThick, kDataThick));
    EXPECT_TRUE(headers.contains("Length, " + mm)) << headers.join("|").toStdString();
    EXPECT_TRUE(headers.contains("Width, " + mm));
    EXPECT_TRUE(headers.contains("Thickness, " + thick));
    EXPECT_TRUE(headers.contains("Quantity")) << "a count has no unit";
}

TEST_F(CatalogueDialogsTest, TabInAddSheetsFollowsTheReadingOrderOfTheFields)
{
    QStringList chain;
    ModalDriver sheets([&chain](QWidget* dlg) {
        ModalDriver add([&chain](QWidget* a) {
            // The starting field counts as the first stop, so six covers the four number fields
            // and the two combo boxes compared at the end.
            chain = FocusChain(Child<QLineEdit>(a, "editLength"), 6);
            Press(a, QDialogButtonBox::Cancel);
        });
        Child<QPushButton>(dlg, "buttonAdd")->click();
        EXPECT_TRUE(add.Done());
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());
    EXPECT_EQ(chain, QStringList({"editLength", "editWidth", "editThick", "editAmount", "comboFibre", "comboMaterial"}));
}

TEST_F(CatalogueDialogsTest, CancelLeavesTheFilesAsTheyWere)
{
    const std::string materials = Read("material.kvf");
    const std::string stock = Read("sheet.kvf");
    ModalDriver catalogue([](QWidget* sheet) {
        AddMaterial(sheet, "Walnut");
        qobject_cast<CPropertySheetDlg*>(sheet)->PressButton(IDCANCEL);
    });
    EXPECT_EQ(m_db.EditRef(0, 0), IDCANCEL);
    ASSERT_TRUE(catalogue.Done());
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("Walnut")), -1) << "the catalogue was read again";

    ModalDriver sheets([](QWidget* dlg) {
        // Oak and not Walnut: the cancelled catalogue has dropped Walnut, and the add dialog would
        // refuse it.
        AddTwoSheets(dlg, "Oak");
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());
    EXPECT_EQ(Read("material.kvf"), materials);
    EXPECT_EQ(Read("sheet.kvf"), stock);
    // The unchanged file is not enough. The two records had already passed the add dialog's OK, so
    // the list in memory has to be free of them as well.
    EXPECT_TRUE(m_db.m_arSheet.empty());
}

TEST_F(CatalogueDialogsTest, AcceleratorsRunOnlyWhileTheirCommandIsEnabled)
{
    // Written to the file at once, because Cancel reads the file back and the last check counts on
    // finding this sheet there.
    m_db.AddData(CSheet(2800, 2070, 16, 0, 0, 5), true);
    ModalDriver sheets([](QWidget* dlg) {
        // Qt matches shortcuts against the active window, so the dialog has to be active before
        // the keys are sent.
        QApplication::setActiveWindow(dlg);
        auto* list = Child<CListCtrlSort>(dlg, "listSheet");
        // Takes the selection off the list, so that Delete has no row to work on.
        list->SetCurSel(-1, false);
        // No row, empty buffer: Delete asks nothing, Ctrl+V adds nothing.
        QTest::keyClick(dlg, Qt::Key_Delete);
        QTest::keyClick(dlg, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(list->GetItemCount(), 1);
        list->SetCurSel(0, true);
        QTest::keyClick(dlg, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(dlg, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(list->GetItemCount(), 2) << "the copied row pasted";
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());
    EXPECT_EQ(m_db.m_arSheet.size(), 1u) << "Cancel read the file again";
}

// The stock filter: the arrows stand at each field's text (typed or written
// by the dialog) times its scale, rounded; an arrow writes its position back
// in the field's format; Apply filters the list by the numbers shown.
TEST_F(CatalogueDialogsTest, FilterArrowsFollowTheTextAndApplyFiltersTheSheets)
{
    // Only the second sheet is to pass the filter: the first is 16 thick instead of 18.5, and the
    // third is 1200 long, below 1235. The last call writes the file for all three.
    m_db.AddData(CSheet(2800, 2070, 16, 0, 0, 5), false);
    m_db.AddData(CSheet(2800, 2070, 18.5f, 0, 0, 1), false);
    m_db.AddData(CSheet(1200, 2070, 18.5f, 0, 0, 1), true);
    // Selecting the old text first makes the typed characters replace it. keyClicks sends key
    // events one by one, so the field changes the way it does under a user's hands.
    const auto type = [](QLineEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    ModalDriver sheets([&type](QWidget* dlg) {
        auto* list = Child<CListCtrlSort>(dlg, "listSheet");
        EXPECT_EQ(list->GetItemCount(), 3);
        ModalDriver filter([&type](QWidget* f) {
            // Sizes are padded to five characters, hence the leading blank. The scales differ by
            // field: 1500 long stands at 150, a tenth, while 16 thick stands at 1600, a
            // hundredfold.
            EXPECT_EQ(Child<QLineEdit>(f, "editLength")->text(), " 1500");
            EXPECT_EQ(Child<QSpinBox>(f, "spinLength")->value(), 150);
            EXPECT_EQ(Child<QSpinBox>(f, "spinWidth")->value(), 90);
            EXPECT_EQ(Child<QSpinBox>(f, "spinThick")->value(), 1600);
            // Both conditions are needed for the single row expected below. Size alone would keep
            // the two sheets of 2800, thickness alone the two of 18.5.
            Child<QCheckBox>(f, "checkDimension")->click();
            Child<QCheckBox>(f, "checkThick")->click();
            type(Child<QLineEdit>(f, "editLength"), "1235");
            // 1235 / 10 = 123.5 is rounded up to 124. The arrows do not write 1240 back into the
            // text, since the filter opened again still shows 1235.
            EXPECT_EQ(Child<QSpinBox>(f, "spinLength")->value(), 124);
            Child<QSpinBox>(f, "spinWidth")->setValue(100);
            EXPECT_EQ(Child<QLineEdit>(f, "editWidth")->text(), " 1000");
            Child<QSpinBox>(f, "spinThick")->setValue(1850);
            EXPECT_EQ(Child<QLineEdit>(f, "editThick")->text(), "18.50");
            Child<QPushButton>(f, "buttonApply")->click();
        });
        Child<QPushButton>(dlg, "buttonFilter")->click();
        EXPECT_TRUE(filter.Done());
        EXPECT_EQ(list->GetItemCount(), 1) << "over 1235 x 1000, 18.5 thick";

        // Opened a second time, the filter must start from the numbers last applied and not from
        // the 1500 it showed at first.
        ModalDriver again([](QWidget* f) {
            EXPECT_EQ(Child<QLineEdit>(f, "editLength")->text(), " 1235");
            EXPECT_EQ(Child<QSpinBox>(f, "spinLength")->value(), 124) << "the dialog's own text moves the arrows";
            EXPECT_EQ(Child<QSpinBox>(f, "spinThick")->value(), 1850);
            Child<QPushButton>(f, "buttonCancel")->click();
        });
        Child<QPushButton>(dlg, "buttonFilter")->click();
        EXPECT_TRUE(again.Done());
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());
    EXPECT_TRUE(m_platform.Shown().empty());
}

// Enters one rest into the open add-rests dialog.
void EnterRest(QWidget* add, const char* number, const char* length, const char* width, const char* thick)
{
    // Null keeps the number that the dialog itself has put in the field.
    if (number) Child<QLineEdit>(add, "editNumber")->setText(QString::fromLatin1(number));
    Child<QLineEdit>(add, "editLength")->setText(QString::fromLatin1(length));
    Child<QLineEdit>(add, "editWidth")->setText(QString::fromLatin1(width));
    Child<QLineEdit>(add, "editThick")->setText(QString::fromLatin1(thick));
    Child<QPushButton>(add, "buttonAdd")->click();
}

TEST_F(CatalogueDialogsTest, EdgingAndPartNameReachTheFilesOnOk)
{
    m_platform.ExpectMessage(StrId::MsgBadAllowance);  // the allowance typed first is refused
    ModalDriver catalogue([](QWidget* dlg) {
        auto* sheet = qobject_cast<CPropertySheetDlg*>(dlg);
        AddName(sheet, "CPage2RefBook", "ABS 2 white");
        ModalDriver props([](QWidget* p) {
            EXPECT_EQ(p->windowTitle(), "Properties of edging material 'ABS 2 white'");
            Child<QLineEdit>(p, "editAllowance")->setText("-1");
            Press(p, QDialogButtonBox::Ok);
            EXPECT_TRUE(p->isVisible()) << "a negative allowance keeps the dialog open";
            Child<QLineEdit>(p, "editAllowance")->setText("2.5");
            Child<QLineEdit>(p, "editCost")->setText("1.8");
            Press(p, QDialogButtonBox::Ok);
        });
        Child<QPushButton>(Child<QWidget>(sheet, "CPage2RefBook"), "buttonProperties")->click();
        EXPECT_TRUE(props.Done());
        // Pages are counted from 0, so 2 is CPage3RefBook, the part names.
        sheet->SetActivePage(2);
        AddName(sheet, "CPage3RefBook", "Door");
        sheet->PressButton(IDOK);
    });
    // The first argument is the page the sheet opens on: 1 is the edgings page, which the callback
    // uses without switching to it.
    EXPECT_EQ(m_db.EditRef(1, 0), IDOK);
    ASSERT_TRUE(catalogue.Done());
    EXPECT_TRUE(m_platform.AllExpectedShown());

    // Both lists are emptied first, so that entries left by the dialog cannot pass for entries
    // read from the files.
    m_db.m_arEdge.clear();
    m_db.m_arNameDtl.clear();
    m_db.ReadEdge();
    m_db.ReadNameDtl();
    ASSERT_EQ(m_db.m_arEdge.size(), 1u);
    EXPECT_EQ(m_db.m_arEdge[0].m_strName, "ABS 2 white");
    EXPECT_FLOAT_EQ(m_db.m_arEdge[0].m_fAllowance, 2.5f);
    EXPECT_FLOAT_EQ(m_db.m_arEdge[0].m_fCost, 1.8f);
    EXPECT_EQ(m_db.m_arNameDtl, std::vector<std::string>{"Door"});
}

TEST_F(CatalogueDialogsTest, CancelLeavesTheEdgingAndPartNameFilesAsTheyWere)
{
    m_db.AddData(CEdge("PVC", 0, 0), true);
    m_db.AddData(std::string("Side"), true);
    const std::string edges = Read("edgetyp.kvf");
    const std::string names = Read("namedtl.kvf");
    // The answer is yes, so the name really leaves the list before Cancel has to bring it back.
    m_platform.ExpectMessage(StrId::MsgConfirmDeleteName, IDYES);
    ModalDriver catalogue([](QWidget* dlg) {
        auto* sheet = qobject_cast<CPropertySheetDlg*>(dlg);
        AddName(sheet, "CPage2RefBook", "ABS");
        sheet->SetActivePage(2);
        QWidget* page = Child<QWidget>(sheet, "CPage3RefBook");
        Child<CListCtrlSort>(page, "list")->SetCurSel(0, true);
        Child<QPushButton>(page, "buttonDelete")->click();
        EXPECT_EQ(Child<CListCtrlSort>(page, "list")->GetItemCount(), 0);
        sheet->PressButton(IDCANCEL);
    });
    EXPECT_EQ(m_db.EditRef(1, 0), IDCANCEL);
    ASSERT_TRUE(catalogue.Done());
    EXPECT_EQ(Read("edgetyp.kvf"), edges);
    EXPECT_EQ(Read("namedtl.kvf"), names);
    // "Side" was deleted in the dialog, so finding it here shows that Cancel restored the list in
    // memory as well as keeping the file.
    EXPECT_EQ(m_db.m_arNameDtl, std::vector<std::string>{"Side"});
    EXPECT_EQ(m_db.GetDataIndex(CEdge("ABS", 0, 0)), -1);
}

TEST_F(CatalogueDialogsTest, APartNameAddSelectsTheNewNameAndPickingModeNeverDeletes)
{
    for (const char* name : {"Side", "Shelf"}) m_db.AddData(std::string(name), false);
    m_db.AddData(CEdge("PVC", 0, 0), false);
    ModalDriver picking([](QWidget* dlg) {
        auto* sheet = qobject_cast<CPropertySheetDlg*>(dlg);
        QWidget* names = Child<QWidget>(sheet, "CPage3RefBook");
        auto* list = Child<CListCtrlSort>(names, "list");
        EXPECT_EQ(list->GetCurSel(), 0);
        AddName(sheet, "CPage3RefBook", "Door");
        EXPECT_EQ(list->GetItemCount(), 3);
        // As on the other pages the new row is selected and so is the typed
        // text, so that the next name typed replaces it.
        EXPECT_EQ(list->GetCurSel(), 2);
        EXPECT_EQ(Child<QLineEdit>(names, "editName")->selectedText(), "Door");
        // With a row selected, a disabled Delete can only be due to the picking mode and not to a
        // missing selection.
        list->SetCurSel(1, true);
        EXPECT_FALSE(Child<QPushButton>(names, "buttonDelete")->isEnabled());
        sheet->SetActivePage(1);
        QWidget* edges = Child<QWidget>(sheet, "CPage2RefBook");
        Child<CListCtrlSort>(edges, "list")->SetCurSel(0, true);
        EXPECT_FALSE(Child<QPushButton>(edges, "buttonDelete")->isEnabled());
        EXPECT_TRUE(Child<QPushButton>(edges, "buttonProperties")->isEnabled());
        sheet->PressButton(IDOK);
    });
    // The 1 as second argument opens the sheet for picking; the other tests pass 0, and there a
    // part name can be deleted.
    EXPECT_EQ(m_db.EditRef(2, 1), IDOK);
    ASSERT_TRUE(picking.Done());
    m_db.ReadNameDtl();
    // The new name goes to the end and the list is not sorted, which agrees with row 2 being
    // selected after Add.
    EXPECT_EQ(m_db.m_arNameDtl, (std::vector<std::string>{"Side", "Shelf", "Door"}));
}

TEST_F(CatalogueDialogsTest, AMaterialTypedThatIsNotInTheCatalogueIsRefusedInTheAddDialogs)
{
    const std::string before = Read("waste.kvf");
    ModalDriver rests([this](QWidget* dlg) {
        ModalDriver add([this](QWidget* a) {
            auto* material = Child<QComboBox>(a, "comboMaterial");
            // The combo box is editable, so setCurrentText puts the text in its edit line even
            // when no entry matches.
            material->setCurrentText("Walnut");
            m_platform.ExpectMessage(StrId::MsgNoSuchMaterial);
            EnterRest(a, nullptr, "900", "400", "16");
            EXPECT_TRUE(m_platform.AllExpectedShown());
            EXPECT_EQ(Child<CListCtrlSort>(a, "list")->GetItemCount(), 0) << "no rest of an unknown material";
            EXPECT_EQ(material->lineEdit()->selectedText(), "Walnut") << "the field is shown for correction";
            // The same sizes are accepted once the material is known, so the refusal above was due
            // to the material alone.
            material->setCurrentText("Oak");
            EnterRest(a, nullptr, "900", "400", "16");
            EXPECT_EQ(Child<CListCtrlSort>(a, "list")->GetItemCount(), 1);
            Press(a, QDialogButtonBox::Cancel);
        });
        Child<QPushButton>(dlg, "buttonAdd")->click();
        EXPECT_TRUE(add.Done());
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditWaste();
    ASSERT_TRUE(rests.Done());
    EXPECT_EQ(Read("waste.kvf"), before);

    // The same in Add Sheets.
    ModalDriver sheets([this](QWidget* dlg) {
        ModalDriver add([this](QWidget* a) {
            Child<QComboBox>(a, "comboMaterial")->setCurrentText("Walnut");
            m_platform.ExpectMessage(StrId::MsgNoSuchMaterial);
            EnterSheet(a, "2800", "2070", "16", "5");
            EXPECT_TRUE(m_platform.AllExpectedShown());
            EXPECT_EQ(Child<CListCtrlSort>(a, "list")->GetItemCount(), 0);
            Press(a, QDialogButtonBox::Cancel);
        });
        Child<QPushButton>(dlg, "buttonAdd")->click();
        EXPECT_TRUE(add.Done());
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());
}

TEST_F(CatalogueDialogsTest, RestsEnteredThroughTheDialogsReachTheFileOnOk)
{
    m_platform.ExpectMessage(StrId::MsgRestNumberTaken);  // a number already in the list
    ModalDriver rests([](QWidget* dlg) {
        ModalDriver add([](QWidget* a) {
            EXPECT_EQ(Child<QLineEdit>(a, "editNumber")->text(), "1") << "the number the Rests dialog drew";
            EnterRest(a, nullptr, "900", "400", "16");
            EXPECT_EQ(Child<QLineEdit>(a, "editNumber")->text(), "2");
            // Number 1 belongs to a rest that exists only in this dialog's list so far. The check
            // for a taken number therefore has to cover that list and not just the saved rests.
            EnterRest(a, "1", "800", "300", "16");
            EXPECT_EQ(Child<CListCtrlSort>(a, "list")->GetItemCount(), 1) << "refused";
            // Numbers may leave a gap: 7 is accepted although 2 was proposed.
            EnterRest(a, "7", "800", "300", "18");
            Press(a, QDialogButtonBox::Ok);
        });
        Child<QPushButton>(dlg, "buttonAdd")->click();
        EXPECT_TRUE(add.Done());
        EXPECT_EQ(Child<CListCtrlSort>(dlg, "listRest")->GetItemCount(), 2);
        Press(dlg, QDialogButtonBox::Ok);
    });
    m_db.EditWaste();
    ASSERT_TRUE(rests.Done());
    EXPECT_TRUE(m_platform.AllExpectedShown());

    m_db.m_arWaste.clear();
    m_db.ReadWaste();
    ASSERT_EQ(m_db.m_arWaste.size(), 2u);
    EXPECT_EQ(m_db.m_arWaste[0].m_nNumber, 1);
    EXPECT_EQ(m_db.m_arWaste[0].m_fLength, 900);
    EXPECT_EQ(m_db.m_arWaste[1].m_nNumber, 7);
    EXPECT_EQ(m_db.m_arWaste[1].m_fThick, 18);
    // A rest entered by hand comes from no plan, so its m_nCart is -1; 0 would already stand for a
    // plan, as in the next test. Material 0 is Oak.
    for (const CSheetWaste& w : m_db.m_arWaste) {
        EXPECT_EQ(w.m_szOrder, "");
        EXPECT_EQ(w.m_szOrderUse, "");
        EXPECT_EQ(w.m_nCart, -1);
        EXPECT_EQ(w.m_nMaterial, 0);
    }
}

TEST_F(CatalogueDialogsTest, ARestOfAPlanChangesOnlyItsSizesAndCancelKeepsTheFile)
{
    CSheetWaste produced;
    produced.m_fLength = 900;
    produced.m_fWidth = 400;
    produced.m_fThick = 16;
    produced.m_nAmount = 1;
    produced.m_nNumber = 3;
    produced.m_nCart = 0;
    produced.m_szOrder = "Kitchen";
    // A copy with its own number that differs in being claimed by another order. That keeps it out
    // of the Rests dialog, yet it has to come through the save unharmed.
    CSheetWaste reserved = produced;
    reserved.m_nNumber = 4;
    reserved.m_szOrderUse = "Hall";
    m_db.AddData(produced, false);
    m_db.AddData(reserved, true);
    const std::string before = Read("waste.kvf");

    // Both runs below use the same steps, so they differ only in the button that closes the Rests
    // dialog. Column 1 holds the length and column 6 the producing order.
    const auto changeFirstRow = [](QWidget* dlg) {
        auto* list = Child<CListCtrlSort>(dlg, "listRest");
        EXPECT_EQ(list->GetItemCount(), 1) << "the reserved rest is not listed";
        EXPECT_EQ(list->GetItemText(0, 6), "Kitchen");
        list->SetCurSel(0, true);
        ModalDriver edit([](QWidget* a) {
            EXPECT_EQ(a->windowTitle(), "Edit Rests");
            // Material, thickness and number are locked for a rest that a plan produced; length
            // and width stay open to change.
            EXPECT_FALSE(Child<QComboBox>(a, "comboMaterial")->isEnabled());
            EXPECT_FALSE(Child<QLineEdit>(a, "editThick")->isEnabled());
            EXPECT_FALSE(Child<QLineEdit>(a, "editNumber")->isEnabled());
            Child<CListCtrlSort>(a, "list")->SetCurSel(0, true);
            EnterRest(a, nullptr, "850", "400", "16");
            Press(a, QDialogButtonBox::Ok);
        });
        Child<QPushButton>(dlg, "buttonChange")->click();
        EXPECT_TRUE(edit.Done());
        // The cell may hold padding or decimals, so only the first three characters after trimming
        // are compared.
        EXPECT_EQ(list->GetItemText(0, 1).trimmed().toStdString().substr(0, 3), "850");
    };
    m_platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    ModalDriver cancelled([&](QWidget* dlg) {
        changeFirstRow(dlg);
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditWaste();
    ASSERT_TRUE(cancelled.Done());
    EXPECT_EQ(Read("waste.kvf"), before);
    // After Cancel the list in memory must have the old length again, because the second run
    // starts from it.
    EXPECT_EQ(m_db.m_arWaste[0].m_fLength, 900);

    // An expectation covers one message, so it is set again for the second run.
    m_platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
    ModalDriver kept([&](QWidget* dlg) {
        changeFirstRow(dlg);
        Press(dlg, QDialogButtonBox::Ok);
    });
    m_db.EditWaste();
    ASSERT_TRUE(kept.Done());
    m_db.ReadWaste();
    ASSERT_EQ(m_db.m_arWaste.size(), 2u);
    EXPECT_EQ(m_db.m_arWaste[0].m_fLength, 850);
    EXPECT_EQ(m_db.m_arWaste[0].m_szOrder, "Kitchen") << "the producing order stays";
    EXPECT_EQ(m_db.m_arWaste[0].m_nCart, 0);
    // The reserved rest was not in the dialog's list, so OK must write it back together with the
    // changed one instead of saving only the rows shown.
    EXPECT_EQ(m_db.m_arWaste[1].m_szOrderUse, "Hall");
}

}  // namespace
