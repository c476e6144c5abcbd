// The catalogue and stock dialogs on the offscreen platform: entries made
// through them reach the files after OK and leave them untouched after Cancel.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../DbTestSupport.h"
#include "CListCtrlSort.h"
#include "CPropertySheetDlg.h"
#include "FocusChain.h"
#include "ModalDriver.h"

namespace {

class CatalogueDialogsTest : public DbTest {
protected:
    CatalogueDialogsTest()
    {
        m_db.AddData(CMaterial("Oak"), false);
        m_db.WriteMaterial();
        m_db.WriteSheet();
    }
};

template <class T>
T* Child(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    if (auto* box = Child<QDialogButtonBox>(dialog, "buttonBox")) box->button(which)->click();
}

void AddMaterial(QWidget* sheet, const char* name)
{
    Child<QLineEdit>(sheet, "editName")->setText(QString::fromLatin1(name));
    Child<QPushButton>(sheet, "buttonAdd")->click();
}

// Enters one sheet record into the open add dialog.
void EnterSheet(QWidget* add, const char* length, const char* width, const char* thick, const char* amount)
{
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
        Press(dlg, QDialogButtonBox::Ok);
    });
    Child<QPushButton>(sheets, "buttonAdd")->click();
    EXPECT_TRUE(add.Done());
}

TEST_F(CatalogueDialogsTest, MaterialAndSheetsReachTheFilesOnOk)
{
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

    m_db.ReadMaterial();
    m_db.ReadSheet();
    const int walnut = m_db.GetDataIndex(CMaterial("Walnut"));
    ASSERT_EQ(walnut, 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 2u);
    EXPECT_TRUE(m_db.m_arSheet[0] == CSheet(2800, 2070, 16, 0, walnut, 0));
    EXPECT_EQ(m_db.m_arSheet[0].m_nAmount, 5);
    EXPECT_TRUE(m_db.m_arSheet[1] == CSheet(2500, 1830, 18, 0, walnut, 0));
    EXPECT_EQ(m_db.m_arSheet[1].m_nAmount, 2);
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(CatalogueDialogsTest, EnterInTheNameFieldAddsAndKeepsTheSheetOpen)
{
    ModalDriver catalogue([](QWidget* sheet) {
        // As after a look at the list: the focus passed a button first.
        QApplication::setActiveWindow(sheet);
        Child<QPushButton>(sheet, "buttonAdd")->setFocus();
        Child<QPushButton>(sheet, "cancelButton")->setFocus();
        auto* name = Child<QLineEdit>(sheet, "editName");
        name->setFocus();
        name->setText("Walnut");
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(Child<CListCtrlSort>(sheet, "list")->GetItemCount(), 2);
        qobject_cast<CPropertySheetDlg*>(sheet)->PressButton(IDOK);
    });
    EXPECT_EQ(m_db.EditRef(0, 0), IDOK);
    ASSERT_TRUE(catalogue.Done());
    m_db.ReadMaterial();
    EXPECT_EQ(m_db.GetDataIndex(CMaterial("Walnut")), 1);
}

TEST_F(CatalogueDialogsTest, TabInAddSheetsFollowsTheReadingOrderOfTheFields)
{
    QStringList chain;
    ModalDriver sheets([&chain](QWidget* dlg) {
        ModalDriver add([&chain](QWidget* a) {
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
        AddTwoSheets(dlg, "Oak");
        Press(dlg, QDialogButtonBox::Cancel);
    });
    m_db.EditSheet();
    ASSERT_TRUE(sheets.Done());
    EXPECT_EQ(Read("material.kvf"), materials);
    EXPECT_EQ(Read("sheet.kvf"), stock);
    EXPECT_TRUE(m_db.m_arSheet.empty());
}

TEST_F(CatalogueDialogsTest, AcceleratorsRunOnlyWhileTheirCommandIsEnabled)
{
    m_db.AddData(CSheet(2800, 2070, 16, 0, 0, 5), false);
    ModalDriver sheets([](QWidget* dlg) {
        QApplication::setActiveWindow(dlg);
        auto* list = Child<CListCtrlSort>(dlg, "listSheet");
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
    EXPECT_EQ(m_db.m_arSheet.size(), 0u) << "Cancel re-read the empty file";
}

}  // namespace
