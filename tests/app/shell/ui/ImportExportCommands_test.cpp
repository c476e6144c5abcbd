// The Import and Export commands through the real main frame, the file
// dialogs and the export dialog: an import that replaces the current order
// leaves the program holding the new lines, not the old ones.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "RcrStringIds.h"
#include "PlanDocFakes.h"
#include "ProgramFixture.h"
#include "CKorvoApp.h"
#include "CMainFrame.h"
#include "CXlsxBook.h"
#include "CommandTable.h"
#include "ModalDriver.h"

namespace C = CommandId;

// Runs the import and export commands on a stored order that has two parts and one plan. SetUp
// writes the order and its plan to the database folder before the program starts, so the program
// loads them as it would any saved order. The tests then execute a command while a ModalDriver
// fills in the file dialog through ChooseFile, and check the program's memory and the files left
// on disk.
class ImportExportCommandsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        UseFolder();
        WriteOrder("Kitchen", 2, 1);
        CDataBase writer;
        writer.m_strPathDb = m_dir.Folder();
        writer.m_strOrderName = "Kitchen";
        // The 1 is a success result and not the number of plans.
        ASSERT_EQ(writer.WriteCart({MakePlan(2800, 2070, {MakePart(0, 10, 10, 600, 300)}, 1)}), 1);
        // The true keeps the material catalogue as loaded instead of replacing it with "Oak"
        // alone.
        StartProgram("Kitchen", true);
    }
    static void ChooseFile(QWidget* modal, const std::string& path)
    {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        // Set the name field, then accept (typing into it meets its completer).
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(path));
        // Queued, so that accept runs from the event loop after this callback has returned, and
        // not in the middle of it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }

    // Kept apart from the database folder, so that files to import or export do not lie among the
    // orders.
    TempDir m_files;
};

TEST_F(ImportExportCommandsTest, ImportReplacingTheCurrentOrderReloadsIt)
{
    ASSERT_EQ(m_korvo->m_orderParts.size(), 2u);
    ASSERT_EQ(m_korvo->m_plans.size(), 1u);
    const std::string path = (m_files.Path() / "kitchen.kvx").string();
    // The order in the file has the name of the current one, which is what brings up the question
    // about replacing it. It holds a single part, "A", against two in the stored order.
    WriteFileBytes(path, "ord_begin\tKitchen\tNew\t1\nmat_begin\tOak\ndtl\tA\t500\t400\t16\t0\t3\nord_end\n");
    m_platform.ExpectMessage(StrId::MsgReplaceOrder, IDYES);
    m_platform.ExpectMessage(StrId::MsgImportSummary);
    ModalDriver driver([&](QWidget* modal) { ChooseFile(modal, path); });
    ASSERT_TRUE(m_frame->ExecuteCommand(C::DataImport));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(m_platform.AllExpectedShown());
    ASSERT_EQ(m_korvo->m_orderParts.size(), 1u);
    EXPECT_EQ(m_korvo->m_orderParts[0].m_szNumber, "A");
    // The stored plan belonged to the old parts, so it has to go from memory here and from disk
    // below.
    EXPECT_TRUE(m_korvo->m_plans.empty());
    EXPECT_EQ(m_korvo->m_strOrderInfo, "New");
    EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "Kitchen.pln"));
}

TEST_F(ImportExportCommandsTest, ExportWritesTheChosenReport)
{
    const std::string chosen = (m_files.Path() / "kitchen").string();
    // Declared outside the callback because it must outlive it: the export dialog opens only after
    // the file dialog has closed.
    std::unique_ptr<ModalDriver> report;
    ModalDriver save([&](QWidget* modal) {
        // The export dialog follows the file dialog.
        report = std::make_unique<ModalDriver>([](QWidget* dialog) {
            dialog->findChild<QComboBox*>("m_comboReport")->setCurrentIndex(2);
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        ChooseFile(modal, chosen);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(C::DataExport));
    EXPECT_TRUE(save.Done());
    ASSERT_TRUE(report && report->Done());
    CXlsxBook book;
    // The report adds its own ending to the chosen path, so "kitchen" becomes
    // "kitchen-ListNestinPlan.xlsx".
    ASSERT_EQ(book.Open(chosen + "-ListNestinPlan.xlsx"), CXlsxBook::Status::Ok);
    EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"List of nesting plans"}));
    CXlsxSheet sheet;
    ASSERT_EQ(book.ReadSheet(0, sheet), CXlsxBook::Status::Ok);
    // 2800 is the first size given to MakePlan in SetUp, which ties the sheet to the stored plan.
    EXPECT_EQ(sheet.Cell(2, 2).number, 2800);
}
