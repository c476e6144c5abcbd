#pragma once
// The plan document of a plan window: the window-free document with its
// commands (Save, Save All) and its entry in the main frame's list of
// opened plans.
#include "CVornakDocData.h"
#include "ICommandTarget.h"

class IMainWindow;

class CVornakDoc : public CVornakDocData, public ICommandTarget, public IRecalcRouteChooser {
public:
    // Opens plan `plan` and names it in the main frame's opened-plans list.
    CVornakDoc(IVornakDocStore& store, int plan, IMainWindow* mainFrame);
    // Takes the plan's own entry out of the list, hides the plan toolbars
    // after the last plan, and saves what is still unsaved.
    ~CVornakDoc() override;

    void OnSaveAll();
    // The main frame is going: its list is no longer touched.
    void DetachMainFrame() { m_pMain = nullptr; }

    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    // Enabling of the commands for all plan windows, decided by this document.
    bool OnUpdateCalculateRestsAll() const { return OnUpdateCalculateRests(); }
    bool OnUpdateDeleteRestsAll() const { return CanChangeRests() && AnyRests(AllDocuments()); }
    bool OnUpdateCalculateRouteAll() const { return OnUpdateCalculateRoute(); }
    bool OnUpdateDeleteRouteAll() const { return CanChangeRests() && AnyRoute(AllDocuments()); }

    // The recalculate-route dialog over the plan window.
    bool ChooseRecalcRoute(const std::string& planNo, int& choice) override;

private:
    // The documents of all plan windows, the active one first.
    std::vector<CVornakDocData*> AllDocuments() const;

    IMainWindow* m_pMain;
};
