/*
 * A dynamic property on the frame marks it as connected, so a repeated Attach returns early and
 * one choice activates a plan once.
 */
#include "COpenedPlans.h"

#include "CChildFrame.h"
#include "CMainFrame.h"

void COpenedPlans::Attach(CMainFrame* mainFrame)
{
    static const char* const kAttached = "korvoOpenedPlansAttached";
    if (mainFrame->property(kAttached).toBool()) return;
    mainFrame->setProperty(kAttached, true);
    QObject::connect(mainFrame, &CMainFrame::OpenedPlanChosen, mainFrame, [mainFrame](int plan) {
        CChildFrame::ActivatePlan(mainFrame->MdiArea(), plan);
    });
}
