// The Cost Estimation dialog on the offscreen platform: it shows the order's
// rows and totals, follows a typed price, prints its invoice through the
// print job, keeps the prices on OK even when the computed cut length is
// above the field's range, refuses a typed one before writing anything, and
// closes without writing after the options changed the database folder.
#include <gtest/gtest.h>

#include <optional>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>

#include "../CostFixture.h"
#include "CCostEstimationDlg.h"
#include "CInvoice.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"

namespace {

template <typename W>
W* Child(QWidget* dialog, const char* name)
{
    auto* w = dialog->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Type(QWidget* dialog, const char* field, const QString& text)
{
    auto* edit = Child<QLineEdit>(dialog, field);
    edit->selectAll();
    edit->insert(text);  // as typed: textEdited and the modified flag
}

QString Text(QWidget* dialog, const char* field) { return Child<QLineEdit>(dialog, field)->text(); }

// Ends a step: a dialog still open is a failure, and is closed so the test
// goes on.
void CloseIfOpen(QWidget* modal)
{
    if (!modal->isVisible()) return;
    ADD_FAILURE() << "the dialog is still open";
    qobject_cast<QDialog*>(modal)->reject();
}

void PressOk(QWidget* dialog)
{
    Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

using CostEstimationDlg = CostFixture;

TEST_F(CostEstimationDlg, ShowsFollowsPrintsAndKeepsThePrices)
{
    db.m_szEntCurrency = "EUR";
    CCostEstimationDlg dialog(app);
    dialog.m_model.m_strNumber = "Kitchen";
    std::optional<CInvoiceFigures> printed;
    dialog.m_printJob = [&](const CInvoiceFigures& figures) {
        printed = figures;
        return true;
    };
    int result = 0;
    ModalDriver driver([&](QWidget* modal) {
        auto* sheets = Child<QTreeWidget>(modal, "listSheets");
        ASSERT_EQ(sheets->topLevelItemCount(), 2);
        EXPECT_EQ(sheets->topLevelItem(0)->text(0), "Oak");
        EXPECT_EQ(sheets->topLevelItem(0)->text(1), "4.50");
        EXPECT_EQ(sheets->topLevelItem(0)->text(3), "55.58");
        EXPECT_EQ(sheets->headerItem()->text(1), "Q-ty, sq.m");
        EXPECT_EQ(sheets->headerItem()->text(3), "Cost, EUR");
        EXPECT_EQ(Child<QTreeWidget>(modal, "listEdging")->topLevelItemCount(), 1);
        EXPECT_EQ(Text(modal, "editCutPrice"), "1.50");
        // 55.58 + 2 m x 0.50.
        EXPECT_EQ(Text(modal, "editTotal"), "56.58");
        EXPECT_EQ(Text(modal, "editVat"), "9.43");

        // The second Oak has no price: selecting it gives it the field's 12.35.
        sheets->setCurrentItem(sheets->topLevelItem(0));
        EXPECT_EQ(Text(modal, "editSheetPrice"), "12.35");
        sheets->setCurrentItem(sheets->topLevelItem(1));
        EXPECT_EQ(sheets->topLevelItem(1)->text(3), "12.35");
        // A typed price is rounded to cents when it is taken.
        Type(modal, "editSheetPrice", "7.005");
        EXPECT_EQ(sheets->topLevelItem(1)->text(2), "7.01");
        Type(modal, "editCutLength", "40");
        EXPECT_EQ(Text(modal, "editCutCost"), "60.00");
        EXPECT_EQ(Text(modal, "editTotal"), "123.59");
        Type(modal, "editCustomer", "ACME");

        Child<QPushButton>(modal, "btnPrint")->click();
        PressOk(modal);
        result = qobject_cast<QDialog*>(modal)->result();
        CloseIfOpen(modal);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(result, QDialog::Accepted);

    // The invoice's figures went to the print job.
    ASSERT_TRUE(printed.has_value());
    const CInvoiceFigures& f = *printed;
    EXPECT_EQ(f.total, 12359);
    EXPECT_EQ(f.materials[1].price, 7010);
    EXPECT_EQ(db.m_szCostNumber, "Kitchen");
    EXPECT_EQ(db.m_szCostCustomer, "ACME");
    // Both Oaks kept their own price in the catalogue file.
    db.m_arMaterial.clear();
    ASSERT_EQ(db.ReadMaterial(), 1);
    EXPECT_FLOAT_EQ(db.m_arMaterial[0].m_fCost, 12.35f);
    EXPECT_FLOAT_EQ(db.m_arMaterial[1].m_fCost, 7.01f);
    EXPECT_EQ(dialog.m_model.CutRate(), 1500);
}

TEST_F(CostEstimationDlg, CutLengthRangeNeverRefusesTheComputedLength)
{
    CCart plan = Sheet(2800, 2070, 10000, 0);
    CDtl& d = plan.m_dtl[plan.m_nAmDtl++];
    d.m_fLength = 1000;
    d.m_fWidth = 500;
    app.m_plans = {plan};
    app.m_routes.resize(1);
    db.m_arMaterial[0].m_fCost = 0;

    CCostEstimationDlg dialog(app);
    ModalDriver driver([&](QWidget* modal) {
        // A typed length above the range is refused before anything is written.
        const QString computed = Text(modal, "editCutLength");
        EXPECT_GT(computed.toDouble(), 10000);
        Type(modal, "editCutLength", QString::number(computed.toDouble() + 1000, 'f', 2));
        platform.ExpectMessage(StrId::MsgValueRange);
        PressOk(modal);
        EXPECT_TRUE(platform.AllExpectedShown());
        EXPECT_TRUE(modal->isVisible());
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
        // The computed length itself passes, and OK closes.
        Type(modal, "editCutLength", computed);
        auto* sheets = Child<QTreeWidget>(modal, "listSheets");
        sheets->setCurrentItem(sheets->topLevelItem(0));
        Type(modal, "editSheetPrice", "3");
        PressOk(modal);
        CloseIfOpen(modal);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(platform.Shown().size(), 1u);
    db.m_arMaterial.clear();
    ASSERT_EQ(db.ReadMaterial(), 1);
    EXPECT_FLOAT_EQ(db.m_arMaterial[0].m_fCost, 3.0f);
}

TEST_F(CostEstimationDlg, AChangedDatabaseFolderClosesTheDialogWithoutWriting)
{
    TempDir other;
    CCostEstimationDlg dialog(app);
    int pageAsked = -1;
    dialog.m_editParam = [&](int page) {
        pageAsked = page;
        db.m_strPathDb = other.Folder();
        db.m_arMaterial = {CMaterial("Pine")};
        return 2;
    };
    ModalDriver driver([&](QWidget* modal) {
        Type(modal, "editSheetPrice", "99");
        platform.ExpectMessage(StrId::MsgCostFolderChanged);
        Child<QPushButton>(modal, "btnOptions")->click();
        CloseIfOpen(modal);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(platform.AllExpectedShown());
    EXPECT_EQ(pageAsked, CCostEstimationDlg::kCompanyPage);
    EXPECT_TRUE(std::filesystem::is_empty(other.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

}  // namespace
