#pragma once
// The view of a plan window: draws the plan of its document and the
// document's edit state (part rectangles, selection, fibre codes), keeps the
// zoom levels and scrolling of the window's geometry and the state of the
// running mouse command, and forwards the user's input and commands to the
// edit commands over the document's edit state.
#include <QWidget>
#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

#include "CMouseInterface.h"
#include "CPartClip.h"
#include "CPartClipAppOrder.h"
#include "CPlanEdit.h"
#include "CPlanGeometry.h"
#include "CPlanMouse.h"
#include "CVornakDocView.h"
#include "ICommandTarget.h"
#include "KDrawPainter.h"
#include "Records.h"
#include "CPlanEditState.h"

class CChildFrame;
class CVornakDoc;
class IMainWindow;
class QScrollBar;

class CVornakView : public QWidget,
                    public IVornakDocView,
                    public ICommandTarget,
                    public IMouseMapping,
                    public IPlanMouseHost {
    Q_OBJECT
public:
    CVornakView(CVornakDoc* doc, CChildFrame* frame, QWidget* parent = nullptr);
    ~CVornakView() override;

    CVornakDoc* GetDocument() const { return m_pDoc; }
    // The document's selection, part state and undo history.
    CPlanEditState& Edit();
    const CPlanEditState& Edit() const;
    CPlanGeometry& Geometry() { return m_geo; }
    const CPlanGeometry& Geometry() const { return m_geo; }
    // The plan window's scroll bars, which this view drives.
    void SetScrollBars(QScrollBar* horizontal, QScrollBar* vertical);

    // After the window is made: the part state from the plan, the fit of the
    // window to its sheet, and the document's view is ready.
    void OnInitialUpdate();
    // Sizes the plan window to show the whole sheet.
    void FitToWindow();
    // The part rectangles and fibre codes again from the document's plan.
    void SyncParts();

    // Zoom commands.
    void OnScaleWindow();
    void OnZoom();
    void OnPreviousScale();
    void OnShowAll();
    void OnScaleFactoring();
    // Ends of the two zoom mouse commands (device pixels).
    void ZoomToWindow(const QRect& deviceRect);
    void ZoomAtPoint(const QPoint& devicePoint);

    // The edit commands on this view's parts, selection and undo history.
    CPlanEdit Editor();
    // Shows what an edit command changed: the whole view or its repaint
    // rectangle.
    void ShowEditResult(const CPlanEditResult& result);
    void OnRotate() { ShowEditResult(Editor().Rotate()); }
    void OnAlignTop() { ShowEditResult(Editor().AlignTop()); }
    void OnAlignBottom() { ShowEditResult(Editor().AlignBottom()); }
    void OnAlignLeft() { ShowEditResult(Editor().AlignLeft()); }
    void OnAlignRight() { ShowEditResult(Editor().AlignRight()); }
    void OnCombineHorizontally() { ShowEditResult(Editor().CombineHorizontally()); }
    void OnCombineVertically() { ShowEditResult(Editor().CombineVertically()); }
    void OnShiftUp() { ShowEditResult(Editor().ShiftUp()); }
    void OnShiftDown() { ShowEditResult(Editor().ShiftDown()); }
    void OnShiftLeft() { ShowEditResult(Editor().ShiftLeft()); }
    void OnShiftRight() { ShowEditResult(Editor().ShiftRight()); }
    void OnPlacingControl() { ShowEditResult(Editor().PlacingControl()); }
    // The history's group and record, for the commands that move parts.
    void BeginUndoGroup() { Edit().m_undo.BeginUndoGroup(); }
    void SaveUndo(const CCart& plan, int part) { Edit().m_undo.SaveUndo(plan, part); }
    void OnEditUndo();
    void OnEditRedo();
    // The part clipboard commands on this view's plan and the current order.
    CPartClip Clipboard();
    void OnRemoveParts() { ShowEditResult(Clipboard().RemoveParts()); }
    void OnEditPaste() { ShowEditResult(Clipboard().Paste()); }
    // Part Properties of the one selected part.
    void OnPartProperties();
    // The Indicate command of the rests: the next click names the point.
    void OnIndicateRests();
    // The Select command: the next press starts a crossing window.
    void OnSelect();
    // The mouse editing of this view.
    CPlanMouse& Mouse() { return *m_mouseCtl; }

    // Paints the plan on any painter whose device this view's geometry maps.
    void RenderPlan(QPainter& painter);
    // Brings the scroll bars to the current level.
    void UpdateScrollBars();
    // A scroll request of a bar (CPlanViewport::kBarHorz/kBarVert, a
    // CPlanGeometry::kSb* code).
    void OnScroll(int bar, int code, int thumbPos);

    CMouseInterface m_mouse;
    CPartClipAppOrder m_clipOrder;

    // IVornakDocView
    int GetSelected(int part) const override;
    void SetSelected(int part, int number) override;
    void ClearSelection() override { Edit().ClearSelection(); }
    void RepaintAll() override { update(); }

    // ICommandTarget
    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    // IMouseMapping
    KPoint ToLogical(KPoint device) const override;
    KPoint ToDevice(KPoint logical) const override;
    KRect ClientRect() const override;

    // IPlanMouseHost
    CPlanMouseValues MouseValues() const override;
    void SetPrompt(const std::string& text) override;
    void SetCoordinates(const std::string& text) override;
    void SetCursor(PlanCursor cursor) override;
    void CaptureMouse(bool capture) override;
    void RepaintDevice(const CPlanRect& device) override;
    void ZoomToWindow(const KRect& device) override;
    void ZoomAtPoint(KPoint device) override;

protected:
    // The cutting values of the plan's material, for the edit commands.
    CCuttingValues CuttingValues() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Losing the focus or the window's activation drops a running drag.
    void focusOutEvent(QFocusEvent* event) override;
    // The wheel scrolls (with Shift, or a sideways wheel, across); with Ctrl
    // it zooms in at the pointer or goes back a level. PgUp, PgDn, Home, End
    // and the arrow keys scroll as the scroll bars do.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    float PixelsPerUnit() const;
    void PrepareScale();
    void ResolvePendingScale();
    IMainWindow* MainFrame() const;
    void Changed(bool changed);
    // The other open plan views, their part state appended to `parts`.
    std::vector<CVornakView*> OtherPlanViews(std::vector<CPlanWindowParts>& parts);
    // Undo or Redo of a Part Properties change; false when the history's
    // next step is one of placements.
    bool StepPartPropertiesChange(bool redo);

    CVornakDoc* m_pDoc;
    CChildFrame* m_pFrame;
    CPlanGeometry m_geo;
    QScrollBar* m_hBar = nullptr;
    QScrollBar* m_vBar = nullptr;
    QPoint m_wheelRest;  // wheel turns of less than a notch, kept for the next event
    // Fonts and brushes of the drawing, made once for the view's life.
    KDrawPainter m_drawBack;
    std::unique_ptr<CPlanMouse> m_mouseCtl;
};
