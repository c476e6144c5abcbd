#pragma once
// One print job as a value: what it prints (its print kind), of which plans
// or materials, how many plans a page, the plan of a Nesting Plan
// Specification and the figures of an invoice. The callers build it and
// hand it to the print driver; nothing of it is kept anywhere else.
#include <optional>
#include <vector>

#include "CInvoice.h"
#include "CVornakApp.h"

struct CPrintJob {
    int kind = kPrintPlans;
    std::vector<int> items;  // plan indexes (kinds 0, 10, 1, 2) or material indexes (kind 7)
    int plansPerPage = 1;    // kinds 0 and 10
    int plan = -1;           // kind 1: the plan of the Nesting Plan Specification, one of the items
    std::optional<CInvoiceFigures> invoice;  // kind 5

    static CPrintJob Of(int kind, std::vector<int> items = {}, int plansPerPage = 1)
    {
        CPrintJob job;
        job.kind = kind;
        job.items = std::move(items);
        job.plansPerPage = plansPerPage;
        return job;
    }
};
