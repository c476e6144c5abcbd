#pragma once
// The Delete Nesting Plan dialog's work without its window: deleting chosen
// plans of the current order gives their parts back to the order lines (the
// remaining quantities), their sheets back to the sheet stock or their rest
// back to the free rests, removes the rests they produced and their cutting
// routes. A plan whose rests another order has reserved stays. Everything
// changes in memory only: the command writes it on OK and reads it back on
// Cancel.
#include <string>
#include <vector>

#include "CNestingPlanList.h"

class CVornakApp;

class CDeleteNestingPlans {
public:
    explicit CDeleteNestingPlans(CVornakApp& app) : m_app(app) {}

    // True when plan `plan` may be deleted; otherwise *user (may be null)
    // names the order that reserved one of its rests.
    bool CanDeletePlan(int plan, std::string* user = nullptr) const;
    // Removes the rests that plan `plan` of the current order produced from
    // the rest catalogue (not written).
    void DeletePlanRests(int plan);
    // The plan's parts back to their order lines, its sheets or its rest
    // back to stock, the header's plan count lowered and the plan removed.
    void ReturnPlanToStock(int plan);
    // The whole deletion of one plan, its route included.
    void DeletePlan(int plan);

    // The action over the list: asks first; then every selected row (flags
    // by row, kept in step with the rows) whose plan may go is deleted with
    // its row. The row to make current afterwards, or -1 when no row is left
    // or the user said No (see Asked()).
    int DoAction(CNestingPlanList& rows, std::vector<bool>& selected);
    bool Asked() const { return m_bConfirmed; }
    int DeletedCount() const { return m_nDeleted; }

private:
    CVornakApp& m_app;
    bool m_bConfirmed = false;
    int m_nDeleted = 0;
};
