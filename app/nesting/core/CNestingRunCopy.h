#pragma once
// What a nesting run works on: its own copy of the application object's
// current order (lines, plans, routes, header, articles), taken on the
// window thread before the worker starts and handed back there in one step
// after the worker has ended. Meanwhile the window reads only the
// application object and the worker only the copy.
#include <string>
#include <vector>

#include "CNestingRun.h"

class CVornakApp;

class CNestingRunCopy {
public:
    explicit CNestingRunCopy(const CVornakApp& app);
    CNestingRunCopy(const CNestingRunCopy&) = delete;
    CNestingRunCopy& operator=(const CNestingRunCopy&) = delete;

    // The copy as the run's order; its writeOrder stores the copy's lines
    // and header in the order file.
    CNestingRunOrder Order();
    // The run's result becomes the application object's order. Call once,
    // after the worker has ended.
    void HandBack(CVornakApp& app);

private:
    std::string m_strOrderName;
    std::string m_strOrderInfo;
    std::vector<COrder> m_lines;
    std::vector<CManufactured> m_articles;
    std::vector<CCart> m_plans;
    CRouteList m_routes;
    CInfo m_info;
    bool m_bMayWriteOrder = true;
};
