/*
 * Copies the order out of the application object, lends that copy to the run through pointers, and
 * swaps the results back in at the end.
 */
#include "CNestingRunCopy.h"

#include "CVornakApp.h"

CNestingRunCopy::CNestingRunCopy(const CVornakApp& app)
    : m_strOrderName(app.m_strOrderName), m_strOrderInfo(app.m_strOrderInfo), m_lines(app.m_orderParts),
      m_articles(app.m_articles), m_plans(app.m_plans), m_routes(app.m_routes), m_info(app.m_orderInfo),
      m_bMayWriteOrder(app.MayWriteOrder())
{
}

// The pointers and the lambda refer to this object, so it must outlive every use of the returned
// order.
CNestingRunOrder CNestingRunCopy::Order()
{
    CNestingRunOrder order;
    order.lines = &m_lines;
    order.plans = &m_plans;
    order.routes = &m_routes;
    order.info = &m_info;
    order.writeOrder = [this] {
        // The same rule as CVornakApp::WriteOrder: lines that are not the
        // file's never go over it.
        if (!m_bMayWriteOrder) return false;
        return pDB->WriteOrderData(m_strOrderName, m_strOrderInfo, m_info, m_articles, m_lines,
                                   CDataBase::kModeOrder) == 1;
    };
    return order;
}

// The swaps leave the application's old lines, plans and routes in this copy, so a second call
// would bring them back.
void CNestingRunCopy::HandBack(CVornakApp& app)
{
    app.m_orderParts.swap(m_lines);
    app.m_plans.swap(m_plans);
    app.m_routes.swap(m_routes);
    app.m_orderInfo = m_info;
}
