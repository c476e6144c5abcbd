// The order editing dialog on the offscreen platform: a line is added,
// changed and deleted through the controls, and the stored order file holds
// the result; Cancel leaves the order as it was.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CListCtrlSort.h"
#include "COrderEditDlg.h"
#include "COrderEditStore.h"
#include "FocusChain.h"
#include "CScriptedPlatform.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace {

// Runs the order editing dialog against an order "Shop" with one line, kept in a temporary folder.
// The fixture writes that order and puts the same line into host, the vectors the dialog edits. A
// test hands a lambda to ModalDriver first and calls DoModal after it, since DoModal returns only
// once the lambda has pressed OK or Cancel. OK by itself leaves the file alone here: the storing
// tests pass the dialog's model to StoreOrderEdit and read the order back with StoredLines.
const std::string kLoose = "- not in article -";

// Looks a control up by type and object name. EXPECT is used because a fatal ASSERT needs a void
// function, and the name is streamed so that a failure tells which control was not found.
template <typename W>
W* Child(QWidget* dialog, const char* name)
{
    auto* w = dialog->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Types the text key by key over the selected old text. Unlike setText, key events pass through
// the field's input checks and emit textEdited, as they do for a user.
void SetText(QWidget* dialog, const char* name, const QString& text)
{
    auto* edit = Child<QLineEdit>(dialog, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void Click(QWidget* dialog, const char* name) { Child<QPushButton>(dialog, name)->click(); }

// The button box creates its standard buttons itself, so OK is reached by its role and not by an
// object name.
void PressOk(QWidget* dialog)
{
    Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

class OrderEditDlgTest : public ::testing::Test {
protected:
    OrderEditDlgTest()
    {
        platform.SetSetting("Settings", "PathDataBase", dir.Folder());
        // EXPECT and not ASSERT, because googletest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(db.IsAccess());
        db.m_arMaterial = {CMaterial("Chipboard"), CMaterial("MDF")};
        // Deliberately out of alphabetical order: "zeta" has catalogue index 0 but comes after
        // "ABS" in the sorted combo box, so a mix-up of index and list position shows.
        db.m_arEdge = {CEdge("zeta", 0, 0), CEdge("ABS", 0, 0)};
        db.m_nDigitSize = 1;
        db.m_nDigitThick = 1;
        CInfo header;
        header.m_nAmount = 1;
        COrder line;
        line.m_szManufactured = kLoose;
        line.m_szNumber = "1";
        line.m_fLength = 100;
        line.m_fWidth = 50;
        line.m_fThick = 16;
        line.m_nAmount = 1;
        host.m_orderParts = {line};
        EXPECT_EQ(db.WriteOrderData("Shop", "", header, {}, host.m_orderParts, CDataBase::kModeOrder), 1);
        db.SetCurrentOrderStatus("Shop", "");
    }

    // Reads the order from its file again, so the checks see what was written and not what host or
    // the model still holds.
    std::vector<COrder> StoredLines()
    {
        std::vector<COrder> lines;
        EXPECT_TRUE(db.ReadOrderData("Shop", CDataBase::kModeOrder));
        db.GetOrderData(lines);
        return lines;
    }

    // The declaration order matters: db is built after the platform and the folder and destroyed
    // before them, so both outlive it.
    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
    COrderEditVectors host;
};

TEST_F(OrderEditDlgTest, AddChangeAndDeleteReachTheStoredOrder)
{
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 1;
    // The lambda runs while DoModal is waiting, so everything it needs, such as the name and the
    // amount, is set before that call.
    ModalDriver driver([this](QWidget* modal) {
        auto* parts = Child<CListCtrlSort>(modal, "listParts");
        ASSERT_EQ(parts->GetItemCount(), 1);
        // "- no edge -" first although "ABS" sorts before it.
        auto* top = Child<QComboBox>(modal, "comboEdgeTop");
        EXPECT_EQ(top->itemText(0), "- no edge -");
        EXPECT_EQ(top->itemText(1), "ABS");

        // Add a new line "2".
        SetText(modal, "editNumber", "2");
        SetText(modal, "editLength", "700");
        SetText(modal, "editWidth", "400");
        SetText(modal, "editThick", "18");
        SetText(modal, "editQuantity", "3");
        Child<QComboBox>(modal, "comboMaterial")->setCurrentText("MDF");
        top->setCurrentIndex(top->findText("zeta"));
        Click(modal, "btnAdd");
        ASSERT_EQ(parts->GetItemCount(), 2);
        EXPECT_EQ(Child<QLineEdit>(modal, "editNumber")->text(), "3");
        // The caption tells the mode: "Add" means that no row is selected, so the new line was not
        // left selected after it went in.
        EXPECT_EQ(Child<QPushButton>(modal, "btnAdd")->text(), "Add");

        // Change line "1": select its row, new width.
        parts->SetCurSel(0, true);
        EXPECT_EQ(Child<QPushButton>(modal, "btnAdd")->text(), "Change");
        EXPECT_EQ(Child<QLineEdit>(modal, "editNumber")->text(), "1");
        SetText(modal, "editWidth", "55");
        // The scripted answer has to be queued before the click, because the question is asked and
        // answered within the click.
        platform.ExpectMessage(StrId::MsgChangeSelected, IDOK);
        Click(modal, "btnAdd");

        // Delete the new line "2".
        EXPECT_EQ(Child<QPushButton>(modal, "btnAdd")->text(), "Add");
        // The change dropped the selection, so the row must be selected anew before Delete has
        // something to work on.
        parts->SetCurSel(1, true);
        EXPECT_EQ(parts->GetItemText(1, 0), "2");
        // Typed as "700"; the decimal comes from m_nDigitSize = 1.
        EXPECT_EQ(Child<QLineEdit>(modal, "editLength")->text(), "700.0");
        platform.ExpectMessage(StrId::MsgDeletePart, IDYES);
        Click(modal, "btnDelete");
        EXPECT_EQ(parts->GetItemCount(), 1);
        PressOk(modal);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());

    CInfo header = db.m_infoOrder;
    std::vector<CManufactured> articles;
    // Works on the model after the dialog has closed; only here do the edits reach the file.
    ASSERT_EQ(StoreOrderEdit(dialog.Model(), "Shop", "", header, articles), 1);
    const std::vector<COrder> lines = StoredLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_szNumber, "1");
    EXPECT_FLOAT_EQ(lines[0].m_fWidth, 55);
    // Selecting the row loaded its values; only the width was changed.
    EXPECT_FLOAT_EQ(lines[0].m_fLength, 100);
    EXPECT_EQ(lines[0].m_nMaterial, 0);
    EXPECT_EQ(lines[0].m_abEdge[0], 0);
    // Line quantity 1 times order amount 1.
    EXPECT_EQ(lines[0].m_nAmRemain, 1);
}

TEST_F(OrderEditDlgTest, AddedLineIsStoredWithItsNumberAndTheNextNumberFollows)
{
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 2;
    ModalDriver driver([](QWidget* modal) {
        SetText(modal, "editNumber", "A7");
        SetText(modal, "editLength", "300");
        SetText(modal, "editWidth", "200");
        SetText(modal, "editThick", "16");
        SetText(modal, "editQuantity", "2");
        auto* top = Child<QComboBox>(modal, "comboEdgeTop");
        top->setCurrentIndex(top->findText("zeta"));
        // Return in the quantity field does the work of the Add button; the number moving on to
        // "A8" shows that the line was taken.
        QTest::keyClick(Child<QLineEdit>(modal, "editQuantity"), Qt::Key_Return);
        // Only the digits at the end count up, the letter in front is kept: "A7" gives "A8", as
        // "2" gave "3".
        EXPECT_EQ(Child<QLineEdit>(modal, "editNumber")->text(), "A8");
        PressOk(modal);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CInfo header = db.m_infoOrder;
    std::vector<CManufactured> articles;
    ASSERT_EQ(StoreOrderEdit(dialog.Model(), "Shop", "", header, articles), 1);
    const std::vector<COrder> lines = StoredLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].m_szNumber, "A7");
    // A line added without choosing an article gets this text in place of an article name.
    EXPECT_EQ(lines[1].m_szManufactured, kLoose);
    // Quantity 2 times order amount 2; nothing is nested yet, so the same 4 remain.
    EXPECT_EQ(lines[1].m_nAmAll, 4);
    EXPECT_EQ(lines[1].m_nAmRemain, 4);
    EXPECT_EQ(lines[1].m_nMaterial, 0);
    EXPECT_EQ(lines[1].m_abEdge[0], 1);
    // "zeta" stands at position 2 of the combo box, after "- no edge -" and "ABS", yet 0 is
    // stored.
    EXPECT_EQ(lines[1].m_anEdge[0], 0) << "edging found by its catalogue index, not its list position";
    // The fixture wrote the order with amount 1, so the 2 comes from the model's m_nOrderAmount.
    EXPECT_EQ(db.m_infoRead.m_nAmount, 2);
}

TEST_F(OrderEditDlgTest, CancelLeavesTheOrderAsItWas)
{
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 1;
    ModalDriver driver([this](QWidget* modal) {
        Child<CListCtrlSort>(modal, "listParts")->SetCurSel(0, true);
        platform.ExpectMessage(StrId::MsgDeletePart, IDYES);
        Click(modal, "btnDelete");
        // The deletion acts on the host's own vector while the dialog is open, so Cancel has to
        // put the line back and cannot merely drop a copy.
        EXPECT_TRUE(host.m_orderParts.empty());
        Child<QDialogButtonBox>(modal, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(host.m_orderParts.size(), 1u);
    EXPECT_EQ(host.m_orderParts[0].m_szNumber, "1");
}

TEST_F(OrderEditDlgTest, WithoutMaterialsTheEditingControlsAreDisabled)
{
    // Cleared before the dialog is built, so it opens with an empty catalogue.
    db.m_arMaterial.clear();
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 1;
    ModalDriver driver([](QWidget* modal) {
        for (const char* name : {"btnAdd", "btnDelete", "btnAddArticle"})
            EXPECT_FALSE(Child<QPushButton>(modal, name)->isEnabled()) << name;
        EXPECT_FALSE(Child<CListCtrlSort>(modal, "listParts")->isEnabled());
        // A material added through the catalogue button enables and fills them.
        Click(modal, "btnMaterialCatalogue");
        EXPECT_TRUE(Child<QPushButton>(modal, "btnAdd")->isEnabled());
        EXPECT_EQ(Child<QComboBox>(modal, "comboMaterial")->itemText(0), "Oak");
        EXPECT_EQ(Child<CListCtrlSort>(modal, "listParts")->GetItemCount(), 1);
        PressOk(modal);
    });
    // Starts at -1, a value the dialog does not pass, so the 0 checked at the end proves that the
    // callback was called and with which page.
    int page = -1;
    dialog.m_editCatalogue = [this, &page](int p) {
        page = p;
        db.m_arMaterial = {CMaterial("Oak")};
        // IDOK reports an edited catalogue; after it the dialog fills the material box again and
        // enables the controls.
        return IDOK;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(page, 0);
}

TEST_F(OrderEditDlgTest, ALongMaterialNameIsShownWholeAndAccepted)
{
    // Catalogue names may be longer than the part of the box a user types into.
    const std::string name = "Chipboard 18 oak veneered 2 side";
    ASSERT_EQ(name.size(), 32u);
    db.m_arMaterial = {CMaterial("Chipboard"), CMaterial(name.c_str())};
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 1;
    ModalDriver driver([&name](QWidget* modal) {
        auto* material = Child<QComboBox>(modal, "comboMaterial");
        material->setCurrentIndex(material->findText(QString::fromStdString(name)));
        // The whole name must come back, without being cut to the length allowed for typing.
        EXPECT_EQ(material->currentText().toStdString(), name);
        SetText(modal, "editNumber", "2");
        SetText(modal, "editLength", "300");
        SetText(modal, "editWidth", "200");
        SetText(modal, "editThick", "18");
        SetText(modal, "editQuantity", "1");
        Click(modal, "btnAdd");
        EXPECT_EQ(Child<CListCtrlSort>(modal, "listParts")->GetItemCount(), 2);
        PressOk(modal);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());
    ASSERT_EQ(host.m_orderParts.size(), 2u);
    // "Chipboard" at index 0 is also the beginning of the long name, so a match on a shortened
    // text would give 0 here.
    EXPECT_EQ(host.m_orderParts[1].m_nMaterial, 1);
}

TEST_F(OrderEditDlgTest, TabFollowsTheReadingOrderOfTheFields)
{
    COrderEditDlg dialog(host);
    dialog.m_strOrderName = "Shop";
    dialog.Model().m_nOrderAmount = 1;
    QStringList chain;
    ModalDriver driver([&chain](QWidget* modal) {
        // The 8 includes the starting field, which is the first entry of the chain.
        chain = FocusChain(Child<QLineEdit>(modal, "editNumber"), 8);
        PressOk(modal);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The quantity comes before the thickness, so this is the order on the dialog and not the
    // order in which the other tests fill the fields.
    EXPECT_EQ(chain, QStringList({"editNumber", "editLength", "editWidth", "editQuantity", "editThick", "comboFibre",
                                  "comboMaterial", "btnMaterialCatalogue"}));
}

}  // namespace
