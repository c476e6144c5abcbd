/*
 * Opens, sizes, activates and closes the MDI windows that show one plan each. The open functions
 * build a frame and pass it to Show, which puts it into the plan area before the view's first
 * update and the check for taken rests. The area's activation signal decides which window has its
 * view, document and itself registered as command targets, and which document
 * pApp->m_pActivePlanDoc points to. Both are bare pointers, so the destructor withdraws them
 * before it deletes anything. After a close, by hand or through CloseAll, the windows left settle
 * their common scale through the options in pDB.
 */
#include "CChildFrame.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QMdiArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "CDataBase.h"
#include "CPlanCascade.h"
#include "CPlanGeometry.h"
#include "CVornakApp.h"
#include "CVornakDoc.h"
#include "CVornakDocAppStore.h"
#include "CVornakView.h"
#include "CommandTable.h"
#include "IMainWindow.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {

// "%d" of a resource text replaced in turn by the numbers.
QString FormatNumbers(const std::string& format, std::initializer_list<int> numbers)
{
    QString text = QString::fromStdString(format);
    for (int n : numbers) {
        // The search can restart at the beginning because inserted digits never form a new
        // placeholder: "%d/%d" with 3 and 5 becomes "3/%d", then "3/5". Numbers without a
        // placeholder are dropped.
        const qsizetype at = text.indexOf(QLatin1String("%d"));
        if (at < 0) break;
        text.replace(at, 2, QString::number(n));
    }
    return text;
}

} // namespace

CChildFrame* CChildFrame::OpenPlan(IMainWindow* mainFrame, IVornakDocStore& store, int plan)
{
    return Show(new CChildFrame(mainFrame, store, plan));
}

CChildFrame* CChildFrame::OpenPlan(IMainWindow* mainFrame, std::unique_ptr<IVornakDocStore> store, int plan)
{
    // Taken before the move, which leaves `store` null; the object itself stays where it is, so
    // the reference remains valid.
    IVornakDocStore& ref = *store;
    return Show(new CChildFrame(mainFrame, ref, plan, std::move(store)));
}

CChildFrame* CChildFrame::OpenAppPlan(IMainWindow* mainFrame)
{
    if (!pApp || !mainFrame) return nullptr;
    const int plan = pApp->m_nPlanToOpen;
    // Plan numbers count from 0, so with 4 plans the valid ones are 0 to 3. Callers get null for
    // any other.
    if (plan < 0 || plan >= static_cast<int>(pApp->m_plans.size())) return nullptr;  // no such plan
    return OpenPlan(mainFrame, std::make_unique<CVornakDocAppStore>(pApp, pDB), pApp->m_nPlanToOpen);
}

CChildFrame* CChildFrame::Show(CChildFrame* frame)
{
    IMainWindow* mainFrame = frame->m_pMain;
    // From here on mdiArea() finds the area; without it FitToSheet and Available fall back on the
    // window's own size.
    mainFrame->PlanArea()->addSubWindow(frame);
    frame->show();
    frame->m_view->OnInitialUpdate();
    frame->CheckRests();
    mainFrame->ShowToolBar(kToolbarEditing, true);
    mainFrame->ShowToolBar(kToolbarView, true);
    mainFrame->PlanArea()->setActiveSubWindow(frame);
    mainFrame->UpdateCommandUi();
    return frame;
}

// The document works on `store` in either case; `owned` is empty or holds that same store, and is
// kept only to give it the window's lifetime.
CChildFrame::CChildFrame(IMainWindow* mainFrame, IVornakDocStore& store, int plan,
                         std::unique_ptr<IVornakDocStore> owned)
    : m_pMain(mainFrame), m_ownedStore(std::move(owned)),
      m_doc(std::make_unique<CVornakDoc>(store, plan, mainFrame))
{
    // An accepted close deletes the frame, so pointers returned by the open functions end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(PlanTitle(plan, m_doc->m_plan.m_nAmount));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon143.svg")));
    auto* client = new QWidget;
    auto* grid = new QGridLayout(client);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_view = new CVornakView(m_doc.get(), this, client);
    auto* hBar = new QScrollBar(Qt::Horizontal, client);
    auto* vBar = new QScrollBar(Qt::Vertical, client);
    grid->addWidget(m_view, 0, 0);
    grid->addWidget(vBar, 0, 1);
    grid->addWidget(hBar, 1, 0);
    m_view->SetScrollBars(hBar, vBar);
    setWidget(client);
    m_activation = connect(mainFrame->PlanArea(), &QMdiArea::subWindowActivated, this, &CChildFrame::OnActivated);
    // A main frame that goes with its plan windows still open signals before
    // it deletes them; from then on they leave it alone.
    connect(mainFrame->FrameWindow(), &QObject::destroyed, this, [this] {
        // RemoveTargets, OnActivated and the destructor test this pointer before they use the main
        // frame.
        m_pMain = nullptr;
        m_doc->DetachMainFrame();
    });
}

CChildFrame::~CChildFrame()
{
    // The base class's destructor makes the area activate another window:
    // by then this object is no plan window any more.
    disconnect(m_activation);
    // Must come while the view and the document still exist, since their pointers are what the
    // main frame is asked to drop.
    RemoveTargets();
    // The view goes before the document it shows; the document then saves
    // what is still unsaved.
    delete widget();
    // Another window may have been activated since and have entered its own document, which has to
    // stay.
    if (pApp && pApp->m_pActivePlanDoc == m_doc.get()) pApp->m_pActivePlanDoc = nullptr;
    // Reset by hand so that the document is gone, and its saving done, before the command states
    // are refreshed; an owned store is still alive here.
    m_doc.reset();
    if (m_pMain) m_pMain->UpdateCommandUi();
}

QString CChildFrame::PlanTitle(int plan, int sheets)
{
    // The title counts plans from 1: plan 0 with 12 sheets puts in 1 and 12.
    return FormatNumbers(LoadStr(StrId::PlanWindowTitle), {plan + 1, sheets});
}

void CChildFrame::CheckRests()
{
    const std::string order = m_doc->RestsTakenBy();
    if (order.empty()) return;
    KMessage m;
    m.stringId = StrId::MsgRestsUsedInOrder;
    m.text = LoadStr(StrId::MsgRestsUsedInOrder) + "\"" + order + "\".\n\n" + LoadStr(StrId::MsgPlanViewOnly);
    m.caption = windowTitle().toStdString();
    m.icon = MsgIcon::Exclamation;
    Platform().ShowMessage(m);
    // Only the view stops taking mouse and keyboard input; the frame around it can still be moved
    // and closed.
    m_view->setEnabled(false);
}

// ---- sizes ----

QSize CChildFrame::Decoration() const
{
    // Everything around the view: frame, title bar and scroll bars. A window of 820 x 660 with a
    // view of 780 x 600 gives 40 x 60.
    return size() - m_view->size();
}

QSize CChildFrame::Available() const
{
    if (!mdiArea()) return size();
    return mdiArea()->viewport()->size() - Decoration();
}

void CChildFrame::FitToSheet()
{
    if (!mdiArea()) {
        FitToSheetIn(QRect(QPoint(0, 0), size()));
        return;
    }
    // The windows open before this one.
    const int others = int(std::max<qsizetype>(0, PlanFrames(mdiArea()).size() - 1));
    FitToSheetIn(CascadeBoxOf(mdiArea(), others, others + 1));
}

void CChildFrame::FitToSheetIn(const QRect& box)
{
    const QSize deco = Decoration();
    const QSize avail = box.size() - deco;
    // The decoration is taken off the box for the fitting and added again to the result, so the
    // window keeps the box's corner but may differ from its size.
    const CPlanGeometry::ClientSize client = m_view->Geometry().FitToWindow(avail.width(), avail.height());
    setGeometry(box.x(), box.y(), client.width + deco.width(), client.height + deco.height());
}

QRect CChildFrame::CascadeBoxOf(QMdiArea* area, int index, int count)
{
    const QSize size = area->viewport()->size();
    const int step = area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, area);
    const CCascadeBox b = CascadeBox(index, count, step, size.width(), size.height());
    return QRect(b.x, b.y, b.width, b.height);
}

void CChildFrame::ScaleFactoring()
{
    // Read before showNormal, which ends the maximised state. The sizes are measured after it, so
    // that they belong to the normal frame.
    const bool maximised = isMaximized();
    if (maximised) showNormal();
    const QSize avail = Available();
    const CPlanGeometry::FactoringResult r =
        m_view->Geometry().ScaleFactoring(maximised, avail.width(), avail.height());
    const QSize deco = Decoration();
    setGeometry(0, 0, r.size.width + deco.width(), r.size.height + deco.height());
}

// ---- plan windows of the area ----

QList<CChildFrame*> CChildFrame::PlanFrames(QMdiArea* area)
{
    QList<CChildFrame*> frames;
    if (!area) return frames;
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    // The list is read as a ring from the active window: A, B, C, D with C active gives C, D, A,
    // B. Without an active window indexOf returns -1 and the start becomes 0.
    const qsizetype start = std::max<qsizetype>(0, windows.indexOf(area->activeSubWindow()));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        auto* frame = qobject_cast<CChildFrame*>(windows[(start + i) % windows.size()]);
        // The hidden test also leaves out a window that was closed but still waits for its
        // deferred deletion.
        if (frame && frame->m_doc && !frame->isHidden()) frames.append(frame);
    }
    return frames;
}

CChildFrame::CloseAllResult CChildFrame::CloseAll(QMdiArea* area)
{
    // All windows are checked before the first question, so that NotPlans leaves everything as it
    // was.
    for (QMdiSubWindow* w : area->subWindowList()) {
        auto* plan = qobject_cast<CChildFrame*>(w);
        if (!plan || !plan->m_doc) return CloseAllResult::NotPlans;
    }
    // The questions first; a window that asks is shown active while it does.
    const QList<CChildFrame*> frames = PlanFrames(area);
    QList<QMdiSubWindow*> closing;
    bool refused = false;
    for (CChildFrame* frame : frames) {
        if (!frame->m_doc->ClosesQuietly()) {
            if (area->activeSubWindow() != frame) area->setActiveSubWindow(frame);
            if (!frame->m_doc->QueryClose()) {
                refused = true;
                // Windows not reached yet stay open, even those that would close without a
                // question; the ones already collected are still closed below.
                break;
            }
        }
        closing.append(frame);
    }
    // The active window goes last, so that the area hands the activation on
    // once at most, not from each closed window to the next.
    if (QMdiSubWindow* active = area->activeSubWindow(); closing.removeOne(active)) closing.append(active);
    // The area gives the frames up without deleting them, so they are deleted here. No closeEvent
    // runs on this path, so nothing is asked twice and the scale is not settled per window.
    for (QMdiSubWindow* w : closing) area->removeSubWindow(w);
    qDeleteAll(closing);
    // As after the last window closed by hand: the common scale of the
    // windows left, none when all are gone.
    if (pDB && pDB->m_bScaleCommon && !closing.isEmpty()) {
        const QList<CChildFrame*> remaining = PlanFrames(area);
        // A working copy: AfterPlanClosed may change it, and it is stored back whatever that
        // returns. The result only decides whether the views are redrawn.
        CPlanScaleOptions options = CPlanScaleOptions::FromParams(*pDB);
        const bool changed = CPlanGeometry::AfterPlanClosed(Geometries(remaining), &options);
        options.StoreTo(pDB);
        if (changed)
            for (CChildFrame* frame : remaining) {
                frame->m_view->UpdateScrollBars();
                frame->m_view->update();
            }
    }
    return refused ? CloseAllResult::Refused : CloseAllResult::Closed;
}

bool CChildFrame::ActivatePlan(QMdiArea* area, int plan)
{
    for (CChildFrame* frame : PlanFrames(area))
        if (frame->m_doc->m_nPlan == plan) {
            area->setActiveSubWindow(frame);
            return true;
        }
    return false;
}

std::vector<CPlanGeometry*> CChildFrame::Geometries(const QList<CChildFrame*>& frames)
{
    // The geometries belong to the views, so the pointers hold only as long as these windows
    // exist.
    std::vector<CPlanGeometry*> all;
    for (CChildFrame* f : frames) all.push_back(&f->m_view->Geometry());
    return all;
}

// ---- activation and commands ----

void CChildFrame::OnActivated(QMdiSubWindow* active)
{
    if (!m_pMain) return;
    // The signal reaches every plan window of the area, with null when no window is active; each
    // one that is not meant withdraws its own targets.
    if (active != this) {
        RemoveTargets();
        return;
    }
    // The cutting values in the parameter block follow the active plan.
    if (pDB) pDB->LoadCuttingValues(m_doc->m_plan.m_nMaterial);
    m_pMain->AddCommandTarget(m_view, RoutePlace::View);
    m_pMain->AddCommandTarget(m_doc.get(), RoutePlace::Document);
    m_pMain->AddCommandTarget(this, RoutePlace::PlanWindow);
    m_pMain->SelectOpenedPlan(m_doc->m_nPlan);
    if (pApp) pApp->m_pActivePlanDoc = m_doc.get();
}

void CChildFrame::RemoveTargets()
{
    // Takes back the three targets OnActivated adds. It also runs for windows that were never
    // active.
    if (!m_pMain) return;
    m_pMain->RemoveCommandTarget(m_view);
    m_pMain->RemoveCommandTarget(m_doc.get());
    m_pMain->RemoveCommandTarget(this);
}

bool CChildFrame::HandlesCommand(int id) const { return id == CommandId::ShowRoute; }

// The id needs no test, as HandlesCommand claims a single command.
bool CChildFrame::IsCommandEnabled(int) const { return true; }

bool CChildFrame::IsCommandChecked(int id) const
{
    // The flag lives in the shared parameter block, so the check mark is the same whichever plan
    // window is active.
    return id == CommandId::ShowRoute && pDB && pDB->m_bMarView;
}

void CChildFrame::OnCommand(int id)
{
    if (id != CommandId::ShowRoute || !pDB) return;
    // Shown in every plan window; the parameter file is not written.
    pDB->m_bMarView = !pDB->m_bMarView;
    for (CChildFrame* frame : PlanFrames(mdiArea())) frame->m_view->update();
}

// ---- closing ----

void CChildFrame::closeEvent(QCloseEvent* event)
{
    if (!m_doc->QueryClose()) {
        event->ignore();
        return;
    }
    // The sub-window's own handling accepts and lets the area forget the
    // window now, so that another plan window becomes the active one.
    QMdiSubWindow::closeEvent(event);
    // The base class can still turn the close down; the scale must then stay as it is.
    if (!event->isAccepted()) return;
    if (!pDB || !pDB->m_bScaleCommon) return;
    QList<CChildFrame*> remaining = PlanFrames(mdiArea());
    // The closing frame need not be hidden yet, and it must not count among the windows that share
    // the scale.
    remaining.removeAll(this);
    CPlanScaleOptions options = CPlanScaleOptions::FromParams(*pDB);
    std::vector<CPlanGeometry*> geometries = Geometries(remaining);
    const bool changed = CPlanGeometry::AfterPlanClosed(geometries, &options);
    options.StoreTo(pDB);
    if (changed)
        for (CChildFrame* frame : remaining) {
            frame->m_view->UpdateScrollBars();
            frame->m_view->update();
        }
}
