#pragma once
// The mouse editing of a plan view without the window: button down, pointer
// move and button up drive the mouse commands (zoom window and zoom point,
// the crossing window, moving parts, moving a rest's edge, indicating
// rests), the hover texts, the right-click selection and the enabling of the
// context menu. The window forwards its events as device points with the
// keys held and does what the host interface asks (status texts, cursor,
// capture, repainting, zooming).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CMouseInterface.h"
#include "CPlanEdit.h"
#include "CPlanGeometry.h"
#include "CUndoHistory.h"
#include "LengthText.h"
#include "Records.h"

class CVornakDocData;

// Cursors of the mouse commands.
enum class PlanCursor { Cross, MoveX, MoveY, Select, MoveParts };

// Keys held with a mouse event.
struct CPlanMouseKeys {
    bool shift = false;
    bool control = false;
};

// The parameter block's and the application's values the mouse uses.
struct CPlanMouseValues {
    CPlanEditValues edit;
    bool cutEdgeWaste = false;   // trims also apply to a plan on a rest
    float lenWaste = 0;          // minimum rest sizes
    float widWaste = 0;
    bool wasteView = false;      // rests are shown
    KUnitSettings units{.sizeDigits = 1};  // of the sizes in prompts and questions
    bool shiftAlongAxes = false;  // a move keeps to one axis

    // The system's rest and view settings of `db`, the kerf and trims of the
    // plan's material.
    static CPlanMouseValues FromParams(const CDataBase& db, const CCuttingValues& cutting, bool shiftAlongAxes);
};

// What the controller asks of its window.
class IPlanMouseHost {
public:
    virtual ~IPlanMouseHost() = default;
    virtual CPlanMouseValues MouseValues() const = 0;
    virtual void SetPrompt(const std::string& text) = 0;       // status pane 0
    virtual void SetCoordinates(const std::string& text) = 0;  // status pane 1
    virtual void SetCursor(PlanCursor cursor) = 0;
    virtual void CaptureMouse(bool capture) = 0;
    virtual void RepaintDevice(const CPlanRect& device) = 0;  // top < bottom
    virtual void RepaintAll() = 0;
    virtual void ZoomToWindow(const KRect& device) = 0;
    virtual void ZoomAtPoint(KPoint device) = 0;
};

// Items of the plan context menu and whether each is enabled.
struct CPlanContextMenuState {
    bool paste = false;
    bool del = false;
    bool shift = false;    // the four shifts
    bool rotate = false;
    bool align = false;    // the four aligns and two combines
    bool properties = false;

    static CPlanContextMenuState For(const CCart& plan, std::span<const int> selected,
                                     std::span<const uint8_t> fibre, bool clipboardHasEntries);
    bool IsEnabled(int commandId) const;
};

class CPlanMouse {
public:
    // Two device units each way or more is a drag; less is a click.
    static constexpr int kDragThreshold = 2;
    // A press less than this many pixels from a rest's edge catches the edge.
    static constexpr int kGrabPixels = 4;

    CPlanMouse(CVornakDocData& doc, CPlanGeometry& geo, CMouseInterface& mouse, std::vector<CCut>& partRects,
               std::span<int> selected, std::span<const uint8_t> fibre, CUndoHistory& history,
               IPlanMouseHost& host);

    // The menu commands that only arm a mouse command.
    void OnScaleWindow();
    void OnZoom();
    void OnSelect();
    void OnIndicateRests();

    void ButtonDown(KPoint device, CPlanMouseKeys keys);
    void MouseMove(KPoint device);
    void ButtonUp(KPoint device, CPlanMouseKeys keys);
    void RightButtonUp(KPoint device, CPlanMouseKeys keys);
    // Escape or a lost capture: the running command ends with no effect.
    void Cancel();
    bool IsDragging() const { return m_mouse.IsButtonDown(); }

    // The hover text of a part (pane 0).
    std::string PartStatusText(int part, const KUnitSettings& units) const;
    // The first part under a plan point for the hover text, or -1.
    int PartUnderPointer(CPlanGeometry::PointF plan) const;
    // The first part hit by the press, preferring a selected one, or -1.
    int PartHitByPress(CPlanPoint plan) const;

    // Rest-edge state of the hover (edges 1 left, 2 right, 3 bottom, 4 top).
    bool OnRestEdge() const { return m_bOnRestEdge; }
    int RestIndex() const { return m_nRest; }
    int RestEdge() const { return m_nRestEdge; }
    // The outline list of the running move command.
    const std::vector<KPoint>& Outline() const { return m_pOutline; }

    // Where the edge of rest `rest` ends when it is dragged by `delta` plan
    // units (ex for edges 1 and 2, ey with y downwards for 3 and 4); asks
    // about a rest that becomes too small. True when the rests changed.
    bool MoveRestEdge(int rest, int edge, float delta);
    // The question for a rest below the minimum sizes; false without asking
    // for one that is not small.
    bool ConfirmDeleteSmallRest(const CCut& rest);

private:
    CPlanEdit Editor(const CPlanMouseValues& values);
    void Start(int command);
    void FindRestEdge(CPlanGeometry::PointF plan, const CPlanMouseValues& values);
    void BuildOutline(int command);
    bool DraggedFarEnough() const;
    void EndCommand();
    void Deselect(bool invalidate);
    void InvalidateRepaintRect();
    void RepaintFigure(const std::optional<CPlanRect>& before);
    void MoveParts(CPlanMouseKeys keys);
    void SelectWindow();
    void ShowResult(const CPlanEditResult& result);
    int HighestNumber() const;
    void AddPart(int i);

    CVornakDocData& m_doc;
    CPlanGeometry& m_geo;
    CMouseInterface& m_mouse;
    std::vector<CCut>& m_partRects;
    std::span<int> m_selected;
    std::span<const uint8_t> m_fibre;
    CUndoHistory& m_history;
    IPlanMouseHost& m_host;

    bool m_bOnRestEdge = false;
    int m_nRest = 0;
    int m_nRestEdge = 0;
    std::vector<KPoint> m_pOutline;
};
