#pragma once
// The plan document without its window: one nesting plan of the current
// order opened for editing, with copies of its rests and cutting route, the
// change flags, the plan check, the save question, saving and the rule that
// freezes a plan whose rests another order has taken.
#include <cstdint>
#include <string>
#include <vector>

#include "CPlanCheck.h"
#include "CPlanEditState.h"
#include "CVornakDocStore.h"
#include "CVornakDocView.h"
#include "Records.h"

// Asks what to do with a plan's rests before its route is computed again
// (the recalculate-route dialog). Tests answer it with a script.
class IRecalcRouteChooser {
public:
    virtual ~IRecalcRouteChooser() = default;
    // `planNo` is the one-based plan number as text. False on Cancel; else
    // `choice` is 0 (route and rests again) or 1 (delete the rests and
    // compute the route).
    virtual bool ChooseRecalcRoute(const std::string& planNo, int& choice) = 0;
};

class CVornakDocData {
public:
    // Command ids of the document.
    static constexpr int kCmdSaveNestingPlan = 32790;
    static constexpr int kCmdSaveAll = 32897;

    // Opens plan `plan` of the store's order.
    CVornakDocData(IVornakDocStore& store, int plan);
    virtual ~CVornakDocData() = default;
    CVornakDocData(const CVornakDocData&) = delete;
    CVornakDocData& operator=(const CVornakDocData&) = delete;

    uint8_t m_bRouteChanged = 0;
    uint8_t m_bRestsChanged = 0;
    uint8_t m_bPartsChanged = 0;
    uint8_t m_bPartsCountChanged = 0;
    uint8_t m_bChecked = 0;
    int m_nPlan = 0;
    bool m_bViewReady = false;
    CCart m_plan;
    std::vector<CCut> m_rests;   // rectangles: top, bottom, left, right
    std::vector<CCut> m_route;
    // The selection, the part state and the undo history of the plan's editing.
    CPlanEditState m_edit;

    void SetView(IVornakDocView* view) { m_pView = view; }
    IVornakDocView* GetView() const { return m_pView; }
    IVornakDocStore& Store() const { return m_store; }

    // 6 Yes without asking after removal or paste, -1 when nothing changed,
    // else the user's answer (6 Yes, 7 No, 2 Cancel).
    int QuerySaveChanges();
    // True when problems were found; `message` then tells which. The view's
    // selection shows the parts found. Without a view nothing is reported.
    bool CheckPlan(std::string& message);
    // The Save command: the check (unless accepted on closing), then the
    // save. False when the user stopped it or a write failed.
    bool OnSaveNestingPlan();
    // Writes what changed; a flag is cleared only when its writes succeeded.
    // False when any failed (the user has been told).
    bool SavePlan();
    // The save question before the plan is printed or previewed: false when
    // the user cancelled (only the question, or the warning after the check
    // when `offerCancel`); a Yes saves the plan unless the user declined to
    // after the check's warning.
    bool SaveBeforePrint(bool offerCancel);
    bool OnUpdateSaveNestingPlan() const { return HasEdits(); }

    // Edited parts, rests or route (what the save question is about).
    bool HasEdits() const { return m_bPartsChanged || m_bRestsChanged || m_bRouteChanged; }
    bool HasChanges() const { return HasEdits() || m_bPartsCountChanged; }
    // Forgets the edits, so that nothing is saved (the close's No answer).
    void DiscardEdits() { m_bPartsChanged = m_bRestsChanged = m_bRouteChanged = 0; }

    // False when a rest that this plan produced is taken by an order.
    bool CanChangeRests() const;
    // The order that took a rest of this plan, empty when none did.
    std::string RestsTakenBy() const;
    // Fixed when the plan is opened: a plan whose rests are taken opens
    // view-only, and then no command may change it.
    bool IsViewOnly() const { return m_bViewOnly; }
    bool CanEdit() const { return !m_bViewOnly; }
    // Commands of the plan window that change the plan, its rests or route.
    static bool ChangesPlan(int commandId);

    // One-based plan number, and the text of the plan in the opened-plans list.
    int PlanNumber() const { return m_nPlan + 1; }
    std::string OpenedPlansText() const;
    static std::string OpenedPlansText(int plan);

    // ---- rests (CVornakDocRests.cpp) ----
    // Computes the rests from the route; computes the route first when there
    // is none.
    void OnCalculateRests();
    // Adds the free rectangle around the plan point (x, y); false when none.
    bool CalcRestsInArea(int x, int y);
    // Asks unless quiet, then empties the rests.
    void DeleteRests(bool quiet);
    void OnDeleteRests() { DeleteRests(false); }
    bool OnUpdateCalculateRests() const;
    bool OnUpdateIndicateRests() const { return OnUpdateCalculateRests(); }
    bool OnUpdateDeleteRests() const { return !m_rests.empty() && CanChangeRests(); }

    // ---- cutting route (CVornakDocRests.cpp) ----
    void SetRouteChooser(IRecalcRouteChooser* chooser) { m_pChooser = chooser; }
    // Validates the plan, asks about an existing route or rests, computes
    // the route and, when chosen, the rests. False when nothing was computed.
    bool OnCalculateRoute();
    // Asks unless quiet, then empties the route; the rests stay.
    void DeleteRoute(bool quiet);
    void OnDeleteRoute() { DeleteRoute(false); }
    bool OnUpdateCalculateRoute() const { return CanChangeRests(); }
    bool OnUpdateDeleteRoute() const { return !m_route.empty() && CanChangeRests(); }

    // The commands for all plan windows; `docs` are their documents, the one
    // that received the command first (it asks the one question).
    static void OnCalculateRestsAll(const std::vector<CVornakDocData*>& docs);
    static void OnDeleteRestsAll(const std::vector<CVornakDocData*>& docs);
    static void OnCalculateRouteAll(const std::vector<CVornakDocData*>& docs);
    static void OnDeleteRouteAll(const std::vector<CVornakDocData*>& docs);
    static bool AnyRests(const std::vector<CVornakDocData*>& docs);
    static bool AnyRoute(const std::vector<CVornakDocData*>& docs);

    // The closing dialogue of the plan window: the check, the save question
    // and the question for an empty plan, then the save. True when the
    // window may close. Nothing is lost when the window stays open.
    bool QueryClose();
    // Whether QueryClose would close without asking anything: nothing to
    // save, parts on the plan and none of them misplaced.
    bool ClosesQuietly() const;

private:
    void OpenRests();
    bool SaveParts();
    bool SaveRests();
    bool AskCloseDespiteProblems();
    bool AskCloseEmpty() const;

    IVornakDocStore& m_store;
    void RepaintViews() const;
    static bool AskDeleteRests();
    static bool AskDeleteRoute();

    IVornakDocView* m_pView = nullptr;
    IRecalcRouteChooser* m_pChooser = nullptr;
    bool m_bViewOnly = false;
};
