/*
 * Connects one plan's data to its window. The plan is entered as open with the application and the
 * main window while the document lives, and pending changes are saved when it is destroyed.
 * Commands go to the data class, those for all plans together with the documents of the plan
 * windows; with a main window present, the command state is refreshed afterwards. Main window and
 * application object may each be absent, and the steps that need them are then left out.
 */
#include "CVornakDoc.h"

#include <QMdiArea>
#include <algorithm>

#include "CChildFrame.h"
#include "CRecalcRouteDlg.h"
#include "CVornakView.h"
#include "CVornakApp.h"
#include "CommandTable.h"
#include "IMainWindow.h"
#include "KPlatform.h"

CVornakDoc::CVornakDoc(IVornakDocStore& store, int plan, IMainWindow* mainFrame)
    : CVornakDocData(store, plan), m_pMain(mainFrame)
{
    // The opening command names the plan among the open ones; a window
    // opened another way is named here.
    if (pApp && std::find(pApp->m_openPlans.begin(), pApp->m_openPlans.end(), m_nPlan) == pApp->m_openPlans.end())
        pApp->m_openPlans.push_back(static_cast<uint16_t>(m_nPlan));
    // Lets the data class put the question about the rests to this document, which answers it in
    // ChooseRecalcRoute.
    SetRouteChooser(this);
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
        // Tested after this plan's entry is gone, so an empty list means that no other plan is
        // open and the two tool bars have nothing to act on.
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
    // The last chance to save: the base class with the plan data still exists while this body
    // runs.
    if (HasChanges()) OnSaveNestingPlan();
}

void CVornakDoc::OnSaveAll()
{
    // Other plan windows are found through the main window; without one the document saves just
    // itself.
    if (!m_pMain) {
        OnSaveNestingPlan();
        return;
    }
    for (CChildFrame* frame : CChildFrame::PlanFrames(m_pMain->PlanArea()))
        frame->Document()->OnSaveNestingPlan();
}

std::vector<CVornakDocData*> CVornakDoc::AllDocuments() const
{
    std::vector<CVornakDocData*> docs;
    if (m_pMain)
        for (CChildFrame* frame : CChildFrame::PlanFrames(m_pMain->PlanArea())) docs.push_back(frame->Document());
    // Adds this document, at the front, when no frame holds it, for example without a main window.
    // The cast is needed because this method is const while the list takes documents that can be
    // changed.
    if (std::find(docs.begin(), docs.end(), this) == docs.end())
        docs.insert(docs.begin(), const_cast<CVornakDoc*>(this));
    return docs;
}

bool CVornakDoc::ChooseRecalcRoute(const std::string& planNo, int& choice)
{
    // The view may be missing or not be a widget; the dialog then opens without a parent.
    QWidget* owner = dynamic_cast<QWidget*>(GetView());
    CRecalcRouteDlg dlg(owner ? owner->window() : nullptr);
    dlg.m_data.m_strPlanNo = planNo;
    // Computing the rests again is the preset answer. The caller's choice is written on OK only,
    // so a cancel leaves it untouched.
    dlg.m_data.m_nChoice = 0;
    if (dlg.DoModal() != IDOK) return false;
    choice = dlg.m_data.m_nChoice;
    return true;
}

// The ids here, in IsCommandEnabled and in OnCommand belong together: a command added to one
// switch needs its place in the others.
bool CVornakDoc::HandlesCommand(int id) const
{
    switch (id) {
    case CommandId::SaveNestingPlan: case CommandId::SaveAllNestingPlans:
    case CommandId::CalculateRests: case CommandId::CalculateRestsAll:
    case CommandId::DeleteRests: case CommandId::DeleteRestsAll:
    case CommandId::CalculateRoute: case CommandId::CalculateRouteAll:
    case CommandId::DeleteRoute: case CommandId::DeleteRouteAll:
        return true;
    default:
        return false;
    }
}

bool CVornakDoc::IsCommandEnabled(int id) const
{
    switch (id) {
    case CommandId::SaveNestingPlan: return CanEdit() && OnUpdateSaveNestingPlan();
    case CommandId::CalculateRests: return OnUpdateCalculateRests();
    case CommandId::CalculateRestsAll: return OnUpdateCalculateRestsAll();
    case CommandId::DeleteRests: return OnUpdateDeleteRests();
    case CommandId::DeleteRestsAll: return OnUpdateDeleteRestsAll();
    case CommandId::CalculateRoute: return OnUpdateCalculateRoute();
    case CommandId::CalculateRouteAll: return OnUpdateCalculateRouteAll();
    case CommandId::DeleteRoute: return OnUpdateDeleteRoute();
    case CommandId::DeleteRouteAll: return OnUpdateDeleteRouteAll();
    // Among the handled commands only SaveAllNestingPlans gets here; it has no condition of its
    // own.
    default: return true;
    }
}

void CVornakDoc::OnCommand(int id)
{
    switch (id) {
    case CommandId::SaveNestingPlan: OnSaveNestingPlan(); break;
    case CommandId::SaveAllNestingPlans: OnSaveAll(); break;
    case CommandId::CalculateRests: OnCalculateRests(); break;
    case CommandId::CalculateRestsAll: OnCalculateRestsAll(AllDocuments()); break;
    case CommandId::DeleteRests: OnDeleteRests(); break;
    case CommandId::DeleteRestsAll: OnDeleteRestsAll(AllDocuments()); break;
    case CommandId::CalculateRoute: OnCalculateRoute(); break;
    case CommandId::CalculateRouteAll: OnCalculateRouteAll(AllDocuments()); break;
    case CommandId::DeleteRoute: OnDeleteRoute(); break;
    case CommandId::DeleteRouteAll: OnDeleteRouteAll(AllDocuments()); break;
    default: break;
    }
    if (!m_pMain) return;
    // A computed route switches the route display on in every plan window.
    if (id != CommandId::SaveNestingPlan && id != CommandId::SaveAllNestingPlans)
        for (CChildFrame* frame : CChildFrame::PlanFrames(m_pMain->PlanArea())) frame->View()->update();
    // Comes after the command has run, so that the enabled states follow from its outcome.
    m_pMain->UpdateCommandUi();
}
