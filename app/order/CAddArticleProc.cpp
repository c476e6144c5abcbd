/*
 * Leads the user from the article list through the name and the two wizard steps, all working on
 * one local model that is simply dropped when a step is cancelled.
 */
#include "CAddArticleProc.h"

#include "CAddArticleModel.h"
#include "CAddArticleStep1Dlg.h"
#include "CAddArticleStep2Dlg.h"
#include "CArticleListDlg.h"
#include "CEnterNameDlg.h"
#include "COrderEditModel.h"
#include "CVornakApp.h"
#include "KPlatform.h"

bool AddArticleToOrder(CVornakApp& app, COrderEditModel& order, QWidget* parent)
{
    RunArticleList(app, true, parent);
    return AddArticleLines(app, order, parent);
}

bool AddArticleLines(CVornakApp& app, COrderEditModel& order, QWidget* parent)
{
    // The outcome of RunArticleList is not looked at, so an empty parts list is what ends the
    // procedure here.
    if (app.m_articleParts.empty()) return false;
    CAddArticleModel model(app.m_articleParts);
    CEnterNameDlg nameDlg(parent);
    const bool named = model.ResolveName(order.ArticleRows(), [&](std::string& name) {
        nameDlg.m_strName = name;
        if (nameDlg.DoModal() != IDOK) return false;
        name = nameDlg.m_strName;
        return true;
    });
    if (!named) return false;
    CAddArticleStep1Dlg step1(model, parent);
    CAddArticleStep2Dlg step2(model, parent);
    // A step 2 result that is neither OK nor cancel, such as its kBack, leads round to step 1; the
    // model lives outside the loop, so the material taken before is shown again.
    for (;;) {
        if (step1.DoModal() != IDOK) return false;
        const int result = step2.DoModal();
        if (result == IDCANCEL) return false;
        if (result == IDOK) break;
    }
    model.AddTo(order.Host(), order.m_arArticles);
    return true;
}
