// Every menu of the main frame and of a plan window, item by item, as the
// user opens them: each command in a menu is handled by the application or a
// window, and its item is enabled exactly where its enabling rule says so (a
// window's own rule for the commands the window decides).
#include <QAction>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <filesystem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "CChildFrame.h"
#include "CKorvoApp.h"
#include "CMainFrame.h"
#include "CPrintDriver.h"
#include "CVornakDoc.h"
#include "CVornakView.h"
#include "CommandTable.h"
#include "ModalDriver.h"
#include "PlanDocFakes.h"
#include "ProgramFixture.h"

namespace C = CommandId;

namespace {

class MenuWalkTest : public ProgramTest {
protected:
    void Start()
    {
        UseFolder();
        WriteOrder("Kitchen", 2, 2);
        CDataBase writer;
        writer.m_strPathDb = m_dir.Folder();
        writer.m_strOrderName = "Kitchen";
        std::vector<CCart> plans = {MakePlan(2800, 2070, {MakePart(0, 10, 10, 600, 300)}, 1),
                                    MakePlan(2400, 2070, {MakePart(1, 10, 10, 600, 300)}, 2)};
        ASSERT_EQ(writer.WriteCart(plans), 1);
        StartProgram();
    }

    // The targets in the router's order: the active plan window's view,
    // document and frame, then the main frame and the application.
    std::vector<const ICommandTarget*> Targets() const
    {
        std::vector<const ICommandTarget*> targets;
        if (m_child) {
            targets.push_back(m_child->View());
            targets.push_back(m_child->Document());
            targets.push_back(m_child);
        }
        targets.push_back(m_frame);
        targets.push_back(m_korvo.get());
        return targets;
    }

    int IdOf(QAction* action) const
    {
        for (const CommandInfo& c : Commands())
            if (m_frame->ActionsOf(c.id).contains(action)) return c.id;
        return 0;
    }

    // Opens each menu of the menu bar and its submenus and checks every item.
    // Returns the ids seen.
    std::vector<int> Walk()
    {
        std::vector<int> seen;
        CommandFacts facts = m_korvo->GetCommandFacts();
        facts.planWindowOpen = !m_frame->MdiArea()->subWindowList().isEmpty();
        facts.runInProgress = false;
        for (QMenu* top : m_frame->TopMenus(m_frame->ActiveMenuId())) WalkMenu(top, facts, seen);
        return seen;
    }
    void WalkMenu(QMenu* menu, const CommandFacts& facts, std::vector<int>& seen)
    {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            if (action->menu()) {
                WalkMenu(action->menu(), facts, seen);
                continue;
            }
            const int id = IdOf(action);
            SCOPED_TRACE(action->text().toStdString());
            ASSERT_NE(id, 0);
            seen.push_back(id);
            const ICommandTarget* owner = nullptr;
            for (const ICommandTarget* t : Targets())
                if (t->HandlesCommand(id)) {
                    owner = t;
                    break;
                }
            EXPECT_NE(owner, nullptr) << "no one handles it";
            if (!owner) continue;
            const CommandInfo* info = FindCommand(id);
            ASSERT_NE(info, nullptr);
            const bool expected =
                info->enable == EnableRule::Owner ? owner->IsCommandEnabled(id) : IsEnabledByRule(info->enable, facts);
            EXPECT_EQ(action->isEnabled(), expected);
        }
    }
    bool Enabled(int id) const
    {
        const QList<QAction*> actions = m_frame->ActionsOf(id);
        return !actions.isEmpty() && actions.front()->isEnabled();
    }

    CChildFrame* m_child = nullptr;
};

} // namespace

TEST_F(MenuWalkTest, EveryMenuItemIsHandledAndEnabledAsItsRuleSays)
{
    Start();
    const std::vector<int> main = Walk();
    EXPECT_FALSE(main.empty());
    // The order's reports need no plan window.
    EXPECT_TRUE(Enabled(C::PrintOrderSpec));
    EXPECT_TRUE(Enabled(C::PrintEdgeSpec));

    QWidget* window = m_korvo->OpenPlanWindow(0);
    ASSERT_NE(window, nullptr);
    m_child = qobject_cast<CChildFrame*>(window);
    if (!m_child) m_child = window->findChild<CChildFrame*>();
    ASSERT_NE(m_child, nullptr);
    m_frame->UpdateCommandUi();
    ASSERT_EQ(m_frame->ActiveMenuId(), kMenuPlan);
    Walk();
    // With the route calculated, every print command of the plan window.
    ASSERT_TRUE(m_frame->ExecuteCommand(C::CalculateRoute));
    m_frame->UpdateCommandUi();
    Walk();
    for (int id : {C::PrintPlan, C::PrintCuttingPlan, C::PrintPreviewPlan, C::PrintPreviewCuttingPlan,
                   C::PrintPreviewSpec, C::PrintOrderSpec, C::PrintEdgeSpec, C::PrintPlansList})
        EXPECT_TRUE(Enabled(id)) << id;
}

// The reports that were once unreachable, through their menu items: the two
// order specifications print to their files, the specification preview opens.
TEST_F(MenuWalkTest, OrderSpecificationsPrintAndTheSpecificationPreviews)
{
    Start();
    std::vector<QString> proposed;
    CPrintDriver::Dialogs& dialogs = m_korvo->PrintDriver()->GetDialogs();
    dialogs.print = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(QString::fromStdString((m_dir.Path() / "x.pdf").string()));
        return true;
    };
    dialogs.saveFile = [&](const QString& proposedPath, const QString&, QWidget*) {
        proposed.push_back(QFileInfo(proposedPath).fileName());
        return QString::fromStdString((m_dir.Path() / proposed.back().toStdString()).string());
    };
    for (int id : {C::PrintOrderSpec, C::PrintEdgeSpec}) {
        ASSERT_FALSE(m_frame->ActionsOf(id).isEmpty());
        m_frame->UpdateCommandUi();
        m_frame->ActionsOf(id).front()->trigger();
    }
    EXPECT_EQ(proposed, (std::vector<QString>{"Order.prn", "OrderEdge.prn"}));
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "Order.prn"));
    EXPECT_TRUE(std::filesystem::exists(m_dir.Path() / "OrderEdge.prn"));

    ASSERT_NE(m_korvo->OpenPlanWindow(0), nullptr);
    m_frame->UpdateCommandUi();
    bool previewed = false;
    ModalDriver close([&](QWidget* modal) {
        previewed = qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
        modal->close();
    });
    m_frame->ActionsOf(C::PrintPreviewSpec).front()->trigger();
    EXPECT_TRUE(close.Done());
    EXPECT_TRUE(previewed);
}
