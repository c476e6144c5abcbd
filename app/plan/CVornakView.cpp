/*
 * Turns Qt input, scroll bar actions and command ids into calls on the plan geometry, the
 * document's edit state and the mouse controller, then repaints from what they return. Until
 * OnInitialUpdate has set the document's m_bViewReady, painting stops after the background and the
 * mouse handlers return early. A paint first settles a zoom level that still waits for its fit
 * (PrepareScale) and then draws (RenderPlan); the mouse handlers settle it themselves, since a
 * click can come before the next paint. Zoom and scroll steps report by a bool whether to repaint,
 * while edit commands return a result that ShowEditResult turns into a full or partial update.
 */
#include "CVornakView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "CChildFrame.h"
#include "CDataBase.h"
#include "CPartPropertiesDlg.h"
#include "CPlanDraw.h"
#include "CPlanLayout.h"
#include "CVornakApp.h"
#include "CVornakDoc.h"
#include "CommandTable.h"
#include "IMainWindow.h"
#include "KDrawQt.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"

namespace {

// Without pDB the default options serve, so the view can still scale and paint.
CPlanScaleOptions Options()
{
    return pDB ? CPlanScaleOptions::FromParams(*pDB) : CPlanScaleOptions{};
}

// Without pDB nothing is kept, and the next Options() call starts from the defaults again.
void StoreOptions(const CPlanScaleOptions& options)
{
    if (pDB) options.StoreTo(pDB);
}

} // namespace

// `doc` must not be null, as it is used here at once; `frame` may be, and each use of m_pFrame
// tests for it. The mouse controller is made last because it is given the document, the geometry,
// the mouse state and this view as its host.
CVornakView::CVornakView(CVornakDoc* doc, CChildFrame* frame, QWidget* parent)
    : QWidget(parent), m_clipOrder(pApp, pDB), m_pDoc(doc), m_pFrame(frame)
{
    // Tells Qt not to clear the background before a paint. paintEvent therefore has to fill the
    // whole widget itself, or old pixels would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // Without tracking Qt sends moves only while a button is held, and the controller would not
    // see the pointer between clicks.
    setMouseTracking(true);
    // Key presses and focusOutEvent need the focus, which the view takes by a click as well as by
    // Tab.
    setFocusPolicy(Qt::StrongFocus);
    m_pDoc->SetView(this);
    m_geo.SetDeviceResolution(PixelsPerUnit(), PixelsPerUnit());
    m_mouseCtl = Edit().Mouse(*m_pDoc, m_geo, m_mouse, *this);
}

CVornakView::~CVornakView()
{
    // Another view may have registered with the document since; its registration must stay.
    if (m_pDoc->GetView() == this) m_pDoc->SetView(nullptr);
}

// The vertical resolution serves both axes, so a plan unit has the same number of pixels across
// and down.
float CVornakView::PixelsPerUnit() const
{
    return CPlanGeometry::PixelsPerUnitForDpi(static_cast<float>(logicalDpiY()));
}

// Each bar action is translated into a geometry scroll code and sent through OnScroll, so the
// bars, the wheel and the keys share one path. UpdateScrollBars skips a bar that is still null, so
// the view works before this call too.
void CVornakView::SetScrollBars(QScrollBar* horizontal, QScrollBar* vertical)
{
    m_hBar = horizontal;
    m_vBar = vertical;
    auto connectBar = [this](QScrollBar* bar, int which) {
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, which](int action) {
            // Stays in force for an action that has no case below.
            int code = CPlanGeometry::kSbEndScroll;
            switch (action) {
            case QAbstractSlider::SliderSingleStepSub: code = CPlanGeometry::kSbLineUp; break;
            case QAbstractSlider::SliderSingleStepAdd: code = CPlanGeometry::kSbLineDown; break;
            case QAbstractSlider::SliderPageStepSub: code = CPlanGeometry::kSbPageUp; break;
            case QAbstractSlider::SliderPageStepAdd: code = CPlanGeometry::kSbPageDown; break;
            case QAbstractSlider::SliderToMinimum: code = CPlanGeometry::kSbTop; break;
            case QAbstractSlider::SliderToMaximum: code = CPlanGeometry::kSbBottom; break;
            case QAbstractSlider::SliderMove: code = CPlanGeometry::kSbThumbTrack; break;
            default: break;
            }
            // At this signal the bar's sliderPosition already holds the wanted place while its
            // value does not yet, so sliderPosition is the one to pass on, and it can still be
            // corrected afterwards.
            OnScroll(which, code, bar->sliderPosition());
            // The geometry decides where the bar stands, not the bar.
            bar->setSliderPosition(m_geo.GetScrollBar(which).pos);
        });
    };
    connectBar(m_hBar, CPlanViewport::kBarHorz);
    connectBar(m_vBar, CPlanViewport::kBarVert);
}

// The edit state belongs to the document and not to the view, so each call goes through m_pDoc.
CPlanEditState& CVornakView::Edit() { return m_pDoc->m_edit; }
const CPlanEditState& CVornakView::Edit() const { return m_pDoc->m_edit; }

void CVornakView::SyncParts() { Edit().SyncParts(m_pDoc->m_plan, m_pDoc->Store()); }

void CVornakView::OnInitialUpdate()
{
    // The edit commands and the rests work with this plan's cutting values.
    if (pDB) pDB->LoadCuttingValues(m_pDoc->m_plan.m_nMaterial);
    // The part state is rebuilt from the plan before the selection is cleared and before anything
    // is drawn from it.
    SyncParts();
    Edit().ClearSelection();
    // The sheet size has to be known before FitToWindow, which sizes the frame to that sheet.
    m_geo.SetSheet(m_pDoc->m_plan.m_fLength, m_pDoc->m_plan.m_fWidth);
    FitToWindow();
    // Set last: a paint that arrives while the frame is still being sized then stops at the
    // background and does not settle a scale for a passing window size.
    m_pDoc->m_bViewReady = true;
    m_geo.SetViewReady(true);
}

void CVornakView::FitToWindow()
{
    if (m_pFrame) m_pFrame->FitToSheet();
    UpdateScrollBars();
    update();
}

void CVornakView::UpdateScrollBars()
{
    auto set = [this](QScrollBar* bar, int which) {
        if (!bar) return;
        const CPlanGeometry::ScrollBar s = m_geo.GetScrollBar(which);
        // Holds back the bar's signals while the view writes to it, so that the view's own update
        // is not taken for a change by the user.
        const QSignalBlocker block(bar);
        // The range goes in before the value, because setValue clamps to the range in force.
        bar->setRange(s.min, s.max);
        // A line or page of 0 is raised to 1, so the bar keeps a usable step.
        bar->setSingleStep(std::max(1, s.line));
        bar->setPageStep(std::max(1, s.page));
        bar->setValue(s.pos);
        bar->setEnabled(m_geo.CanScroll(which));
    };
    set(m_hBar, CPlanViewport::kBarHorz);
    set(m_vBar, CPlanViewport::kBarVert);
}

void CVornakView::OnScroll(int bar, int code, int thumbPos)
{
    if (m_geo.Scroll(bar, code, thumbPos)) update();
    // Also when nothing moved: a dragged thumb goes back to where the view is.
    UpdateScrollBars();
}

// Takes the answer of a zoom step: a refused step, such as going back with no earlier level, costs
// no repaint.
void CVornakView::Changed(bool changed)
{
    if (!changed) return;
    UpdateScrollBars();
    update();
}

// ---- drawing ----

void CVornakView::PrepareScale()
{
    // The options make a round trip: read here, handed to the geometry by pointer so that it can
    // change them, and written back by StoreOptions.
    CPlanScaleOptions options = Options();
    std::vector<CPlanGeometry*> all;
    QList<CChildFrame*> frames;
    if (m_pFrame) frames = CChildFrame::PlanFrames(m_pFrame->mdiArea());
    for (CChildFrame* f : frames) all.push_back(&f->View()->Geometry());
    // Adds this view's geometry when the frame list lacks it, for example when there is no frame,
    // so that it takes part exactly once.
    if (std::find(all.begin(), all.end(), &m_geo) == all.end()) all.push_back(&m_geo);
    const bool allChanged = m_geo.PrepareScale(&options, all);
    StoreOptions(options);
    UpdateScrollBars();
    // A change that reaches all windows leaves the others with old scroll bars and an old picture.
    // This view is left out: its bars are already updated, and its callers go on to draw or to map
    // points with the new scale.
    if (allChanged)
        for (CChildFrame* f : frames)
            if (f->View() != this) {
                f->View()->UpdateScrollBars();
                f->View()->update();
            }
}

void CVornakView::RenderPlan(QPainter& painter)
{
    // Holds addresses of the document's own part rectangles, selection and fibre codes, not
    // copies, so these must not change until Draw returns.
    CPlanDrawState state{&Edit().m_partRects, &Edit().m_bySelected, &Edit().m_byFibre};
    CPlanDraw draw(painter, m_geo, PixelsPerUnit(), *m_pDoc, state, CPlanDrawSettings::FromParams(), &m_drawBack);
    // The figure of the running mouse command is handed over with the plan, so each repaint shows
    // it in its current state.
    draw.Draw(&m_mouse.Figure());
}

void CVornakView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(CPlanStyle::Current().clrWindow));
    if (!m_pDoc->m_bViewReady) return;
    // The size must be current before PrepareScale, since a fit to the window depends on it.
    m_geo.SetClientSize(width(), height());
    PrepareScale();
    // Still pending means no scale was found; the background alone stays on the screen.
    if (m_geo.Current().IsPending()) return;
    RenderPlan(painter);
}

void CVornakView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No update() is needed here, because Qt repaints a widget after a resize.
    m_geo.Resize(width(), height(), Options());
    UpdateScrollBars();
}

// ---- the zoom commands ----

IMainWindow* CVornakView::MainFrame() const { return dynamic_cast<IMainWindow*>(window()); }

// Only starts the mouse command. The zoom itself comes later, when the controller calls back
// through ZoomToWindow or ZoomAtPoint.
void CVornakView::OnScaleWindow() { m_mouseCtl->OnScaleWindow(); }

void CVornakView::OnZoom() { m_mouseCtl->OnZoom(); }

void CVornakView::OnSelect() { m_mouseCtl->OnSelect(); }

void CVornakView::OnPreviousScale() { Changed(m_geo.PreviousScale()); }

void CVornakView::OnShowAll() { Changed(m_geo.ShowAll()); }

void CVornakView::OnScaleFactoring()
{
    if (m_pFrame) m_pFrame->ScaleFactoring();
    // The frame does not report whether it changed anything, so the view refreshes in every case.
    Changed(true);
}

void CVornakView::ResolvePendingScale()
{
    // A level waiting for its fit would convert the mouse points with no
    // scale at all.
    if (!m_geo.Current().IsPending() || !m_pDoc->m_bViewReady) return;
    // Does the same two steps as paintEvent, in the same order, for input that arrives before that
    // paint.
    m_geo.SetClientSize(width(), height());
    PrepareScale();
}

void CVornakView::ZoomToWindow(const QRect& deviceRect)
{
    ResolvePendingScale();
    // A window dragged up or to the left has its corners swapped; normalized() puts them in order.
    const QRect r = deviceRect.normalized();
    // QRect's right() and bottom() name the last pixel inside, while the plan rectangle ends one
    // past it. Corners (10, 10) and (50, 40) are passed on as 10, 10, 51, 41.
    Changed(m_geo.ZoomToWindow(CPlanRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}));
}

void CVornakView::ZoomAtPoint(const QPoint& devicePoint)
{
    ResolvePendingScale();
    Changed(m_geo.ZoomAtPoint(CPlanPoint{devicePoint.x(), devicePoint.y()}));
}

// ---- edit commands ----

CPlanEdit CVornakView::Editor()
{
    // The edits keep the kerf and trims of the plan's own material.
    const CPlanEditValues values = pDB ? CPlanEditValues::FromParams(CuttingValues()) : CPlanEditValues{};
    // An editor is made for each command, so it works with the cutting values of that moment.
    // Selection, part state and undo history live on in the document's edit state.
    return Edit().Editor(*m_pDoc, values);
}

CPartClip CVornakView::Clipboard()
{
    return Edit().Clipboard(*m_pDoc, m_clipOrder);
}

// Runs the dialog for the one selected part and applies the outcome to the order, this plan and
// the other open plans together.
void CVornakView::OnPartProperties()
{
    CCart& plan = m_pDoc->m_plan;
    // A negative index means there is no single selected part, and the command ends.
    const int part = Edit().SingleSelected(plan);
    if (!pApp || part < 0) return;
    const int line = plan.m_dtl[static_cast<size_t>(part)].m_nId;
    // The part's m_nId is used as an index into the application's order lines, so it is checked
    // against the present number of lines before the access.
    if (line < 0 || line >= pApp->GetOrderPartCount()) return;
    const COrder& order = pApp->m_orderParts[static_cast<size_t>(line)];
    CPartPropertiesDlg dlg(CPartPropertiesModel(order, line, m_clipOrder.OrderMultiplicity(),
                                                m_clipOrder.ArticleQuantity(order.m_szManufactured),
                                                pDB ? UnitSettings(*pDB)
                                                    : KUnitSettings{.sizeDigits = 1, .thickDigits = 1}));
    if (dlg.DoModal() != IDOK) return;
    std::vector<CPlanWindowParts> others;
    // Fills `others` for ApplyPartProperties and returns the matching views for the repaint below.
    const std::vector<CVornakView*> views = OtherPlanViews(others);
    NewPartLineAsker ask;
    // With no callback in the application, `ask` stays empty. Otherwise it hands the proposed line
    // to the callback together with the current order lines.
    if (pApp->m_askNewPartLine)
        ask = [](const COrder& line) { return pApp->m_askNewPartLine(line, pApp->m_orderParts); };
    ApplyPartProperties(dlg.m_data, part, Edit().Parts(*m_pDoc), others, m_clipOrder, ask);
    update();
    // The other plans may hold parts of the same order line, so their windows are redrawn too.
    for (CVornakView* v : views) v->update();
}

// Views and part states are appended in step: with `parts` empty on entry, parts[i] belongs to
// views[i]. Without a frame both stay empty and only this plan is concerned.
std::vector<CVornakView*> CVornakView::OtherPlanViews(std::vector<CPlanWindowParts>& parts)
{
    std::vector<CVornakView*> views;
    if (m_pFrame)
        for (CChildFrame* f : CChildFrame::PlanFrames(m_pFrame->mdiArea())) {
            CVornakView* v = f->View();
            if (!v || v == this) continue;
            parts.push_back(v->Edit().Parts(*v->m_pDoc));
            views.push_back(v);
        }
    return views;
}

bool CVornakView::StepPartPropertiesChange(bool redo)
{
    // A Part Properties change in the history is taken back or brought
    // again in the order and every plan window, not in this plan alone.
    if (!pApp) return false;
    std::vector<CPlanWindowParts> others;
    const std::vector<CVornakView*> views = OtherPlanViews(others);
    // False means the next step in the history is not a Part Properties change; the caller then
    // runs the ordinary undo or redo on this plan.
    if (!StepPartProperties(redo, Edit().Parts(*m_pDoc), others, m_clipOrder)) return false;
    update();
    for (CVornakView* v : views) v->update();
    return true;
}

void CVornakView::OnEditUndo()
{
    // Part Properties is tried first, because such a step must also reach the order and the other
    // plans, which Editor().Undo() is not given.
    if (!StepPartPropertiesChange(false)) ShowEditResult(Editor().Undo());
}

void CVornakView::OnEditRedo()
{
    if (!StepPartPropertiesChange(true)) ShowEditResult(Editor().Redo());
}

void CVornakView::ShowEditResult(const CPlanEditResult& result)
{
    if (!result.changed) return;
    // A change without a rectangle is treated like repaintAll, since there is nothing to limit the
    // update to.
    if (result.repaintAll || !result.repaint) {
        update();
        return;
    }
    // The plan rectangle is about to be turned into pixels, which needs a settled scale.
    ResolvePendingScale();
    // Clears what earlier commands gathered, so that only this result's area is redrawn.
    m_geo.ResetRepaintRect();
    m_geo.AddPlanRectToRepaintRect(*result.repaint);
    // After the reset, having no rectangle means the changed area gave nothing to redraw.
    if (!m_geo.HasRepaintRect()) return;
    const CPlanRect r = m_geo.GetRepaintRect();
    // QRect built from two points includes both, so edges 10 and 30 give a width of 21: one pixel
    // more at the right and bottom, never one too few.
    update(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
}

void CVornakView::OnIndicateRests() { m_mouseCtl->OnIndicateRests(); }

// ---- mouse editing: the controller decides, the view forwards ----

namespace {

CPlanMouseKeys Keys(Qt::KeyboardModifiers m)
{
    return {(m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0};
}

KPoint Device(const QMouseEvent* event)
{
    // Qt gives the position in fractions of a pixel; toPoint rounds it to whole ones.
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

// Looks the values up by this plan's material at each call, so open plans of different materials
// each work with their own.
CCuttingValues CVornakView::CuttingValues() const
{
    return pDB ? pDB->CuttingValuesOf(m_pDoc->m_plan.m_nMaterial) : CCuttingValues{};
}

CPlanMouseValues CVornakView::MouseValues() const
{
    const bool alongAxes = pApp && pApp->m_bShiftAlongAxes;
    // Without pDB the defaults are returned whole, and the application's m_bShiftAlongAxes has no
    // effect.
    return pDB ? CPlanMouseValues::FromParams(*pDB, CuttingValues(), alongAxes) : CPlanMouseValues{};
}

void CVornakView::SetPrompt(const std::string& text)
{
    // MainFrame() is null when the top-level window is not an IMainWindow; the text is then
    // dropped.
    if (IMainWindow* main = MainFrame()) main->SetStatusMessage(text);
}

void CVornakView::SetCoordinates(const std::string& text)
{
    if (IMainWindow* main = MainFrame()) main->SetStatusCoordinates(text);
}

// Differs from QWidget's setCursor only in the capital S. A new PlanCursor value needs its own
// case here, or the previous cursor stays.
void CVornakView::SetCursor(PlanCursor cursor)
{
    switch (cursor) {
    case PlanCursor::Cross: setCursor(Qt::CrossCursor); break;
    case PlanCursor::MoveX: setCursor(Qt::SizeHorCursor); break;
    case PlanCursor::MoveY: setCursor(Qt::SizeVerCursor); break;
    case PlanCursor::Select: setCursor(Qt::PointingHandCursor); break;
    case PlanCursor::MoveParts: setCursor(Qt::SizeAllCursor); break;
    }
}

// Qt grabs the mouse for the widget while its button is held, so the
// release comes back here even outside the window.
void CVornakView::CaptureMouse(bool) {}

void CVornakView::RepaintDevice(const CPlanRect& r) { update(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom))); }

// Goes through the QRect overload, which adds the one pixel to the right and bottom edges; adding
// it here as well would count it twice.
void CVornakView::ZoomToWindow(const KRect& r) { ZoomToWindow(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom))); }

void CVornakView::ZoomAtPoint(KPoint p) { ZoomAtPoint(QPoint(p.x, p.y)); }

void CVornakView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pDoc->m_bViewReady) return;
    // The controller turns pixels into plan coordinates through ToLogical, so the scale has to be
    // settled before it is called.
    ResolvePendingScale();
    // A view-only plan still zooms, but takes no edits.
    const int command = m_mouse.GetCommand();
    if (!m_pDoc->CanEdit() && command != kMouseZoomWindow && command != kMouseZoomPoint) return;
    m_mouseCtl->ButtonDown(Device(event), Keys(event->modifiers()));
}

void CVornakView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pDoc->m_bViewReady) return;
    ResolvePendingScale();
    // Moves are passed on for a view-only plan as well, where zoom commands still run.
    m_mouseCtl->MouseMove(Device(event));
}

void CVornakView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pDoc->m_bViewReady) return;
    if (event->button() != Qt::LeftButton) return;
    ResolvePendingScale();
    m_mouseCtl->ButtonUp(Device(event), Keys(event->modifiers()));
}

void CVornakView::contextMenuEvent(QContextMenuEvent* event)
{
    IMainWindow* main = MainFrame();
    // No menu opens while a button is held, as it would cut into the running drag.
    if (!main || m_mouse.IsButtonDown() || !m_pDoc->m_bViewReady) return;
    // The right button selects the part under it before the menu opens
    // (the menu event comes with the press or the release, by desktop).
    if (event->reason() == QContextMenuEvent::Mouse && m_pDoc->CanEdit()) {
        ResolvePendingScale();
        // Must run before the menu state is built below, so that the entries are enabled for the
        // part just clicked. A menu opened by the keyboard keeps the selection as it is.
        m_mouseCtl->RightButtonUp({event->pos().x(), event->pos().y()}, Keys(event->modifiers()));
    }
    const bool clip = pApp && pApp->m_clip.m_nCount > 0;
    const CPlanContextMenuState state =
        CPlanContextMenuState::For(m_pDoc->m_plan, Edit().m_bySelected, Edit().m_byFibre, clip);
    // The state is captured by value, so the menu can ask about its entries without depending on
    // this function's local variable.
    main->PopupPlanContextMenu(event->globalPos().x(), event->globalPos().y(),
                               [state](int id) { return state.IsEnabled(id); });
    event->accept();
}

void CVornakView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The button's release may go to another window once the focus is lost, and the drag would
    // then never end.
    if (m_mouse.IsButtonDown()) m_mouseCtl->Cancel();
}

void CVornakView::wheelEvent(QWheelEvent* event)
{
    constexpr int kNotch = 120;  // one notch of an ordinary wheel
    // Fine wheels and touchpads send less than a notch at a time, so the turns are added up. Three
    // events of 50 give 50, 100 and 150: the third makes one notch and leaves 30.
    m_wheelRest += event->angleDelta();
    const int vertical = m_wheelRest.y() / kNotch;
    const int horizontal = m_wheelRest.x() / kNotch;
    // The division cuts towards zero, so the rest keeps its direction: -150 gives one notch down
    // and leaves -30.
    m_wheelRest -= QPoint(horizontal * kNotch, vertical * kNotch);
    event->accept();
    if (event->modifiers() & Qt::ControlModifier) {
        const QPoint at = event->position().toPoint();
        // One zoom step for each notch: up zooms in at the pointer, down goes back one level.
        // Sideways turns are used up without effect here.
        for (int i = 0; i < std::abs(vertical); ++i) {
            if (vertical > 0) ZoomAtPoint(at);
            else OnPreviousScale();
        }
        return;
    }
    const bool across = (event->modifiers() & Qt::ShiftModifier) || (horizontal != 0 && vertical == 0);
    // With Shift a vertical turn drives the horizontal bar: two notches up with Shift scroll it by
    // two notches towards its start. A sideways turn counts only when there is no vertical one.
    const int notches = across && vertical != 0 ? vertical : (across ? horizontal : vertical);
    const int bar = across ? CPlanViewport::kBarHorz : CPlanViewport::kBarVert;
    const int code = notches > 0 ? CPlanGeometry::kSbLineUp : CPlanGeometry::kSbLineDown;
    // One notch with a system setting of 3 lines makes three line steps. With no full notch yet
    // this is 0, and the code chosen above is not used.
    const int lines = std::abs(notches) * std::max(1, QApplication::wheelScrollLines());
    for (int i = 0; i < lines; ++i) OnScroll(bar, code, 0);
}

void CVornakView::keyPressEvent(QKeyEvent* event)
{
    using G = CPlanGeometry;
    int bar = CPlanViewport::kBarVert;
    // Does not reach OnScroll as -1: each scrolling key sets a code, and the other keys return
    // early.
    int code = -1;
    switch (event->key()) {
    case Qt::Key_Escape:
        // Drops the running mouse command with no effect.
        m_mouseCtl->Cancel();
        event->accept();
        return;
    case Qt::Key_PageUp: code = G::kSbPageUp; break;
    case Qt::Key_PageDown: code = G::kSbPageDown; break;
    case Qt::Key_Home: code = G::kSbTop; break;
    case Qt::Key_End: code = G::kSbBottom; break;
    case Qt::Key_Up: code = G::kSbLineUp; break;
    case Qt::Key_Down: code = G::kSbLineDown; break;
    case Qt::Key_Left: bar = CPlanViewport::kBarHorz; code = G::kSbLineUp; break;
    case Qt::Key_Right: bar = CPlanViewport::kBarHorz; code = G::kSbLineDown; break;
    // Unused keys go to the base class, so that a parent widget can still take them.
    default: QWidget::keyPressEvent(event); return;
    }
    OnScroll(bar, code, 0);
    event->accept();
}

// ---- document's view ----

int CVornakView::GetSelected(int part) const { return Edit().GetSelected(part); }

void CVornakView::SetSelected(int part, int number) { Edit().SetSelected(part, number); }

// ---- commands ----

namespace {

// The commands of the view that change the plan's parts or rests.
bool IsEditCommand(int id)
{
    // Select and PlacingControl are in the list too, so a view-only plan refuses them. A new edit
    // command needs an entry here and a case in OnCommand.
    switch (id) {
    case CommandId::Rotate: case CommandId::AlignTop: case CommandId::AlignBottom:
    case CommandId::AlignLeft: case CommandId::AlignRight:
    case CommandId::CombineVertically: case CommandId::CombineHorizontally:
    case CommandId::ShiftUp: case CommandId::ShiftDown: case CommandId::ShiftLeft: case CommandId::ShiftRight:
    case CommandId::PlacingControl: case CommandId::EditUndo: case CommandId::EditRedo:
    case CommandId::IndicateRests: case CommandId::Select:
    case CommandId::RemoveParts: case CommandId::EditPaste: case CommandId::PartProperties:
        return true;
    default:
        return false;
    }
}

} // namespace

// On a view-only plan the view also claims commands it has no case for. That is what lets
// IsCommandEnabled answer false for them before another target is asked.
bool CVornakView::HandlesCommand(int id) const
{
    switch (id) {
    case CommandId::Scale: case CommandId::Zoom: case CommandId::PreviousScale:
    case CommandId::ShowAll: case CommandId::ScaleFactoring:
        return true;
    default:
        // A view-only plan refuses every command that would change it,
        // whichever target would otherwise take it.
        if (!m_pDoc->CanEdit()) return CVornakDocData::ChangesPlan(id) || IsEditCommand(id);
        return IsEditCommand(id);
    }
}

bool CVornakView::IsCommandEnabled(int id) const
{
    // Comes before the single cases, because several of them, such as Select, would otherwise
    // answer true for a view-only plan.
    if (!m_pDoc->CanEdit() && (CVornakDocData::ChangesPlan(id) || IsEditCommand(id))) return false;
    const CCart& plan = m_pDoc->m_plan;
    switch (id) {
    case CommandId::PreviousScale: return m_geo.CanPreviousScale();
    case CommandId::ShowAll: return m_geo.CanShowAll();
    case CommandId::Scale: case CommandId::Zoom: case CommandId::ScaleFactoring: return true;
    case CommandId::PlacingControl: case CommandId::Select: return true;
    case CommandId::IndicateRests: return m_pDoc->OnUpdateIndicateRests();
    // The two change the order, which only the application's order gives.
    case CommandId::RemoveParts: case CommandId::PartProperties: return pApp && Edit().IsEnabled(id, plan);
    case CommandId::EditPaste: return pApp && CanPasteParts(plan, pApp->m_clip);
    default: return Edit().IsEnabled(id, plan);
    }
}

// Expects the caller to have asked IsCommandEnabled: view-only plans are not tested again here,
// and only the three commands that need the application's order check pApp.
void CVornakView::OnCommand(int id)
{
    switch (id) {
    case CommandId::Scale: OnScaleWindow(); break;
    case CommandId::Zoom: OnZoom(); break;
    case CommandId::PreviousScale: OnPreviousScale(); break;
    case CommandId::ShowAll: OnShowAll(); break;
    case CommandId::ScaleFactoring: OnScaleFactoring(); break;
    case CommandId::Rotate: OnRotate(); break;
    case CommandId::AlignTop: OnAlignTop(); break;
    case CommandId::AlignBottom: OnAlignBottom(); break;
    case CommandId::AlignLeft: OnAlignLeft(); break;
    case CommandId::AlignRight: OnAlignRight(); break;
    case CommandId::CombineVertically: OnCombineVertically(); break;
    case CommandId::CombineHorizontally: OnCombineHorizontally(); break;
    case CommandId::ShiftUp: OnShiftUp(); break;
    case CommandId::ShiftDown: OnShiftDown(); break;
    case CommandId::ShiftLeft: OnShiftLeft(); break;
    case CommandId::ShiftRight: OnShiftRight(); break;
    case CommandId::PlacingControl: OnPlacingControl(); break;
    case CommandId::EditUndo: OnEditUndo(); break;
    case CommandId::EditRedo: OnEditRedo(); break;
    case CommandId::IndicateRests: OnIndicateRests(); break;
    case CommandId::Select: OnSelect(); break;
    case CommandId::RemoveParts: if (pApp) OnRemoveParts(); break;
    case CommandId::EditPaste: if (pApp) OnEditPaste(); break;
    case CommandId::PartProperties: if (pApp) OnPartProperties(); break;
    default: break;
    }
}

// ---- mouse mapping ----

KPoint CVornakView::ToLogical(KPoint device) const
{
    // Uses the current zoom level, so a pending level must be settled before the call, as the
    // mouse handlers do.
    const CPlanPoint p = m_geo.DeviceToLogical({device.x, device.y});
    return {p.x, p.y};
}

KPoint CVornakView::ToDevice(KPoint logical) const
{
    const CPlanPoint p = m_geo.LogicalToDevice(CPlanPoint{logical.x, logical.y});
    return {p.x, p.y};
}

// Right and bottom lie one past the last pixel: a view 800 wide gives 0 to 800, while its last
// column is 799.
KRect CVornakView::ClientRect() const { return {0, 0, width(), height()}; }
