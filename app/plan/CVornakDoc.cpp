#include "CVornakDoc.h"

#include <QMdiArea>
#include <algorithm>

#include "CChildFrame.h"
#include "CVornakApp.h"
#include "CommandTable.h"
#include "IMainFrame.h"

CVornakDoc::CVornakDoc(IVornakDocStore& store, int plan, IMainFrame* mainFrame)
    : CVornakDocData(store, plan), m_pMain(mainFrame)
{
    // The opening command names the plan among the open ones; a window
    // opened another way is named here.
    if (pApp && std::find(pApp->m_openPlans.begin(), pApp->m_openPlans.end(), m_nPlan) == pApp->m_openPlans.end())
        pApp->m_openPlans.push_back(static_cast<uint16_t>(m_nPlan));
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
        if (m_pMain->OpenedPlanList().empty()) {
            m_pMain->ShowToolBar(kToolbarEditing, false);
            m_pMain->ShowToolBar(kToolbarView, false);
        }
    }
    if (pApp) {
        auto& open = pApp->m_openPlans;
        const auto it = std::find(open.begin(), open.end(), m_nPlan);
        if (it != open.end()) open.erase(it);
    }
    if (HasChanges()) OnSaveNestingPlan();
}

void CVornakDoc::OnSaveAll()
{
    if (!m_pMain) {
        OnSaveNestingPlan();
        return;
    }
    for (CChildFrame* frame : CChildFrame::PlanFrames(m_pMain->PlanArea()))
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
