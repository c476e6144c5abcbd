// The export dialog and the desktop side of the driver.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

#include "CExchangeUi.h"
#include "CExportDlg.h"
#include "CScriptedPlatform.h"
#include "KPlatform.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace {

TEST(ExportDlg, OffersTheThreeReportsAndReturnsTheChoice)
{
    // Created before the dialog, so that texts loaded while it is built come from the string
    // tables. It is also destroyed after the dialog.
    CScriptedPlatform platform;
    CExportDlg dialog;
    // The driver has to be set up before DoModal, which blocks until the dialog is closed. The
    // function given to it works on the open dialog from inside that call, and an ASSERT in it
    // leaves just this function.
    ModalDriver driver([](QWidget* modal) {
        auto* combo = modal->findChild<QComboBox*>("m_comboReport");
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(combo->itemText(2), "List of nesting plans");
        EXPECT_FALSE(modal->findChild<QCheckBox*>("m_checkOpenFile")->isChecked());
        // Both inputs are moved away from their defaults, 0 and unchecked, so the values checked
        // after DoModal can only come from what was set here.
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
    // No report has the index -1, so finding it unchanged shows that Cancel wrote nothing to the
    // caller's variable.
    int report = -1;
    bool open = false;
    EXPECT_FALSE(ui.ChooseReport(report, open));
    EXPECT_EQ(report, -1);
}

TEST(ExchangeUi, FiltersBecomeQtFilters)
{
    CScriptedPlatform platform;
    // Qt separates filters with two semicolons and the patterns within one filter with blanks. The
    // resource text must arrive in that form, or the file dialog would offer wrong types.
    EXPECT_EQ(CExchangeUi::QtFilter(LoadStr(StrId::ImportFilter)),
              "All data import files (*.xlsx *.xls *.kvx);;Excel workbook (*.xlsx *.xls);;"
              "Korvo Exchange File (*.kvx)");
    EXPECT_EQ(CExchangeUi::QtFilter(LoadStr(StrId::ExportFilter)), "Excel workbook (*.xlsx)");
}

TEST(ExchangeUi, ExportAndImportOpenInTheFolderLastUsedForThem)
{
    CScriptedPlatform platform;
    // Three separate folders, so that the folder a dialog opens in tells which rule chose it.
    TempDir database, exports, imports;
    // An open dialog accepts only a file that exists, so the one to be imported is created first.
    WriteFileBytes(imports.Path() / "parts.kvx", "x");
    CExchangeUi ui;
    // Makes the action for one file dialog: it notes the folder the dialog opened in, then types
    // the full path and presses Return. The file is captured by value, but `shown` is a pointer,
    // so the string must outlive the driver.
    auto choose = [](const std::filesystem::path& file, QString* shown) {
        return [file, shown](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // The cast works only on Qt's own file dialog. A native one could not be driven
            // through its child widgets.
            ASSERT_NE(dialog, nullptr);
            *shown = QDir(dialog->directory()).canonicalPath();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.string()));
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible()) dialog->reject();  // not taken: the test fails below, never hangs
        };
    };
    // Holds the canonical path, as do the expected values, so a temporary folder reached through a
    // symbolic link still compares equal.
    QString shown;
    const std::string db = database.Path().string();
    {
        // The first export opens where the driver proposes; the next where the last went.
        ModalDriver driver(choose(exports.Path() / "order.xlsx", &shown));
        EXPECT_EQ(ui.ChooseSaveFile("Export", db, "order", "xlsx", LoadStr(StrId::ExportFilter)), (exports.Path() / "order.xlsx").string());
        EXPECT_EQ(shown, QDir(QString::fromStdString(db)).canonicalPath());
    }
    {
        ModalDriver driver(choose(exports.Path() / "again.xlsx", &shown));
        ui.ChooseSaveFile("Export", db, "again", "xlsx", LoadStr(StrId::ExportFilter));
        // The call proposed `db` again, yet the dialog has to open in the folder of the first
        // export.
        EXPECT_EQ(shown, QDir(QString::fromStdString(exports.Path().string())).canonicalPath());
    }
    {
        ModalDriver driver(choose(imports.Path() / "parts.kvx", &shown));
        EXPECT_EQ(ui.ChooseOpenFile("Import", db, LoadStr(StrId::ImportFilter)), (imports.Path() / "parts.kvx").string());
        // Two exports have been made by now, so an import that shared their folder would open in
        // `exports` and not in `db`.
        EXPECT_EQ(shown, QDir(QString::fromStdString(db)).canonicalPath()) << "import keeps a folder of its own";
    }
    {
        ModalDriver driver(choose(imports.Path() / "parts.kvx", &shown));
        ui.ChooseOpenFile("Import", db, LoadStr(StrId::ImportFilter));
        EXPECT_EQ(shown, QDir(QString::fromStdString(imports.Path().string())).canonicalPath());
    }
}

}  // namespace
