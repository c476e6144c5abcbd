/*
 * Ties a plan's document to the main frame's list of opened plans: construction adds and selects
 * its entry, destruction removes it and saves pending changes. The command methods claim two save
 * commands, tell whether they are enabled and run them.
 */
#include "CVornakDoc.h"

#include <QMdiArea>

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CommandTable.h"

CVornakDoc::CVornakDoc(IVornakDocStore& store, int plan, CMainFrame* mainFrame)
    : CVornakDocData(store, plan), m_pMain(mainFrame)
{
    if (m_pMain) {
        m_pMain->AddOpenedPlan(m_nPlan);
        m_pMain->SelectOpenedPlan(m_nPlan);
    }
}

CVornakDoc::~CVornakDoc()
{
    if (m_pMain) {
        // The plan's own entry, whichever entry is selected now.
        m_pMain->RemoveOpenedPlan(m_nPlan);
        // Checked after the removal, so the toolbars are hidden when the last plan has left the
        // list.
        if (m_pMain->OpenedPlans().isEmpty()) {
            m_pMain->ShowToolBar(kToolbarEditing, false);
            m_pMain->ShowToolBar(kToolbarView, false);
        }
    }
    // JOIN(appobj): take m_nPlan out of CVornakApp::m_openPlans.
    if (HasChanges()) OnSaveNestingPlan();
}

void CVornakDoc::OnSaveAll()
{
    // Without a main frame there is no window list to walk, so just this document is saved.
    if (!m_pMain) {
        OnSaveNestingPlan();
        return;
    }
    for (CChildFrame* frame : CChildFrame::PlanFrames(m_pMain->MdiArea()))
        frame->Document()->OnSaveNestingPlan();
}

bool CVornakDoc::HandlesCommand(int id) const
{
    return id == CommandId::SaveNestingPlan || id == CommandId::SaveAllNestingPlans;
}

bool CVornakDoc::IsCommandEnabled(int id) const
{
    if (id == CommandId::SaveNestingPlan) return CanEdit() && OnUpdateSaveNestingPlan();
    return true;
}

void CVornakDoc::OnCommand(int id)
{
    if (id == CommandId::SaveNestingPlan)
        OnSaveNestingPlan();
    else if (id == CommandId::SaveAllNestingPlans)
        OnSaveAll();
}
