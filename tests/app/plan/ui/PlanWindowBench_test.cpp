// A benchmark, not a test: opening and closing all plan windows of a large
// order in the main frame, as Open All and Close All do. Disabled by default;
// run it with
//     build/bin/test_app_plan_ui --gtest_also_run_disabled_tests --gtest_filter='*PlanWindowBench*'
// It prints the best of a few rounds of opening 45 plans of 1,083 parts and
// of closing them again (Close All, then the events that follow it: the
// deferred deletes and the repaint of the frame), with every plan unchanged
// and with one plan edited, whose save question is answered No.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <algorithm>
#include <cstdio>

#include "PlanDocFakes.h"
#include "CChildFrame.h"
#include "CDataBase.h"
#include "CMainFrame.h"
#include "CVornakApp.h"
#include "CVornakDoc.h"
#include "CScriptedPlatform.h"
#include "CommandTable.h"
#include "RcrStringIds.h"

namespace {

constexpr int kPlans = 45;
constexpr int kParts = 1083;

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(PlanWindowBench, DISABLED_OpenAndCloseAllPlansOfALargeOrder)
{
    CScriptedPlatform platform;
    CVornakApp app;  // the application object that the plan windows report to
    CFakeDocStore store;
    pDB->m_bWasteView = pDB->m_bMarView = pDB->m_bSizeView = pDB->m_bEdgeView = 1;
    pDB->m_bScaleCommon = 1;
    // Lines of 24 or 25 parts a plan, laid in rows on a 2800 x 2070 sheet.
    for (int p = 0; p < kPlans; ++p) {
        const int first = p * kParts / kPlans, last = (p + 1) * kParts / kPlans;
        std::vector<CDtl> parts;
        for (int i = first; i < last; ++i) {
            const int k = i - first;
            COrder line;
            line.m_szManufactured = "Cupboard";
            line.m_szNumber = std::to_string(i + 1);
            line.m_fLength = 540;
            line.m_fWidth = 380;
            store.lines.push_back(line);
            parts.push_back(MakePart(i, 10.0f + float(k % 5) * 550, 10.0f + float(k / 5) * 390, 540, 380));
        }
        store.plans.push_back(MakePlan(2800, 2070, parts));
        store.routes.push_back({});
    }
    CMainFrame main;
    main.resize(1280, 960);
    main.show();
    Settle();

    double bestOpen = 1e9, bestClose = 1e9, bestCloseEdited = 1e9;
    for (int round = 0; round < 6; ++round) {
        const bool edited = round % 2 == 1;
        QElapsedTimer t;
        t.start();
        for (int p = 0; p < kPlans; ++p) CChildFrame::OpenPlan(&main, store, p);
        Settle();
        bestOpen = std::min(bestOpen, double(t.nsecsElapsed()) / 1e6);
        const QList<CChildFrame*> frames = CChildFrame::PlanFrames(main.MdiArea());
        ASSERT_EQ(frames.size(), kPlans);
        if (edited) {
            frames[kPlans / 2]->Document()->m_bPartsChanged = 1;
            platform.ExpectMessage(StrId::NestingPlan, IDNO);
        }

        t.restart();
        ASSERT_TRUE(main.ExecuteCommand(CommandId::WindowCloseAll));
        Settle();
        double& best = edited ? bestCloseEdited : bestClose;
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
        ASSERT_TRUE(main.MdiArea()->subWindowList().isEmpty());
    }
    std::printf("plan windows: %d plans of %d parts: open %.1f ms, close all %.1f ms (%.2f of opening), "
                "close all with one edited %.1f ms (%.2f)\n",
                kPlans, kParts, bestOpen, bestClose, bestClose / bestOpen, bestCloseEdited, bestCloseEdited / bestOpen);
}
