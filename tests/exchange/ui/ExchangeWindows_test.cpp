// The export dialog and the desktop side of the driver.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "CExchangeUi.h"
#include "CExportDlg.h"
#include "CScriptedPlatform.h"
#include "KPlatform.h"
#include "ModalDriver.h"

namespace {

TEST(ExportDlg, OffersTheThreeReportsAndReturnsTheChoice)
{
    CScriptedPlatform platform;
    CExportDlg dialog;
    ModalDriver driver([](QWidget* modal) {
        auto* combo = modal->findChild<QComboBox*>("m_comboReport");
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(combo->itemText(2), "List of nesting plans");
        EXPECT_FALSE(modal->findChild<QCheckBox*>("m_checkOpenFile")->isChecked());
        combo->setCurrentIndex(1);
        modal->findChild<QCheckBox*>("m_checkOpenFile")->setChecked(true);
        auto* box = modal->findChild<QDialogButtonBox*>("buttonBox");
        EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), "Export");
        box->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(dialog.m_nReport, 1);
    EXPECT_TRUE(dialog.m_bOpenFile);
}

TEST(ExportDlg, CancelIsNoChoice)
{
    CScriptedPlatform platform;
    CExchangeUi ui;
    ModalDriver driver([](QWidget* modal) {
        modal->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    int report = -1;
    bool open = false;
    EXPECT_FALSE(ui.ChooseReport(report, open));
    EXPECT_EQ(report, -1);
}

TEST(ExchangeUi, FiltersBecomeQtFilters)
{
    CScriptedPlatform platform;
    EXPECT_EQ(CExchangeUi::QtFilter(LoadStr(179)),
              "All data import files (*.xlsx *.xls *.kvx);;Excel workbook (*.xlsx *.xls);;"
              "Korvo Exchange File (*.kvx)");
    EXPECT_EQ(CExchangeUi::QtFilter(LoadStr(180)), "Excel workbook (*.xlsx)");
}

}  // namespace
