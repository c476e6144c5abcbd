#pragma once
// The layout of one nesting plan as a list of primitives: the sheet, its
// rests, the parts with the hatch of their fibre and their selection, labels
// with part numbers and dimensions where they fit, the caption, the cutting
// route, the edging marks of the parts and the mouse command's feedback
// figure. Every decision is taken in logical units (0.1 mm, y upwards) by the
// plan window's geometry; the primitives come out in its device units (y
// downwards), so a geometry of one device unit per 0.1 mm lays the plan out
// in the units of a printed page. Texts are measured through KTextMetrics.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CMouseInterface.h"
#include "CPlanGeometry.h"
#include "CVornakDocData.h"
#include "KDrawList.h"
#include "LengthText.h"

class CVornakApp;

// What the parameter block switches on, and the precisions of the numbers.
struct CPlanDrawSettings {
    bool bRests = false;
    bool bSizes = false;
    bool bRoute = false;
    bool bEdges = false;
    KUnitSettings units;    // the decimals of the dimensions and the caption
    std::string sizeUnit;   // names of the length and thickness units in the
    std::string thickUnit;  // caption; empty names none
    // A printed plan writes its own texts and insets its edge lines at
    // their ends too.
    bool bLabels = true;
    bool bCaption = true;
    bool bEdgeEndsInset = false;

    static CPlanDrawSettings FromParams();
};

// The view's state that the drawing reads.
struct CPlanDrawState {
    const std::vector<CCut>* partRects = nullptr;   // per part, plan units
    const std::array<int, CCart::kMaxDtl>* selected = nullptr;
    const std::array<uint8_t, CCart::kMaxDtl>* fibre = nullptr;
    // Edging materials in order of first use: an edge line takes the pen of
    // its material's position (printed plans); none: the first pen.
    const std::vector<int>* edgingLegend = nullptr;
};

// The pens, brushes and colours of the plan drawing.
struct CPlanStyle {
    KPen penOutline;        // sheet and rests
    KBrush brushSheet;
    KBrush brushRest;
    KColour clrRest;        // text background of rest labels
    KColour clrWhite;       // text background of part labels
    KColour clrWindow{190, 190, 190};  // around the sheet, behind the caption
    KPen penNull;           // border of an unselected part's fill
    KPen penSelected;
    KPen penPart;
    KBrush brushFibreLength;
    KBrush brushFibreAny;
    KBrush brushNoFibre;
    KBrush brushSelFibreLength;
    KBrush brushSelFibreAny;
    KBrush brushSelNoFibre;
    KPen penRoute;
    KPen penEdging;         // the first of the application's edging pens (dotted)
    std::array<KPen, 5> penEdgings;  // all of them
    KPen penRubberBand{PenStyle::Dash, 0, KColour{0, 0, 0}};

    static CPlanStyle FromApp(const CVornakApp& app);
    // From pApp's drawing objects, or from the start-up's set while the
    // application object has none.
    static const CPlanStyle& Current();
    // The fill of a part by its fibre code (0..3) and selection.
    const KBrush& PartBrush(int fibre, bool selected) const;
};

// The pens and brushes of the small part drawing of the article and order
// editors: without the application's set, plain black lines and red edges.
struct CPartPreviewStyle {
    KPen part{PenStyle::Solid, 0, KColour{0, 0, 0}};
    std::array<KBrush, 4> fibre{};  // by fibre code
    KPen edge{PenStyle::Solid, 0, KColour{255, 0, 0}};

    static CPartPreviewStyle FromApp(const CVornakApp* app);
};

class CPlanLayout {
public:
    // Text heights of the labels and the caption, logical units.
    static constexpr int kNameHeight = 35;
    static constexpr int kSizeHeight = 30;

    // `pixelsPerUnit`: device units per logical unit of the geometry's device.
    CPlanLayout(const CPlanGeometry& geometry, float pixelsPerUnit, const CVornakDocData& doc,
                const CPlanDrawState& state, const CPlanDrawSettings& settings, const CPlanStyle& style,
                const KTextMetrics& metrics);

    // Lays the plan out after what the list holds.
    void LayOutPlan();
    // The feedback figure of a mouse command (logical units) on top.
    void LayOutMouseFigure(const CMouseFigure& figure);
    const KDrawList& List() const { return m_list; }
    KDrawList TakeList() { return std::move(m_list); }

    // The small drawings of the dialogs, in device pixels: a plan beside the
    // plan list (its sheet white, its parts in one colour), and one part of
    // the article and order editors in the rectangle `part` (its right and
    // bottom sides included), filled with
    // its fibre's brush, its edged sides (top, bottom, left, right) as lines
    // 5 pixels inside.
    static KDrawList LayOutPlanPreview(const CCart& plan, int width, int height);
    static KDrawList LayOutPartPreview(const KRect& part, int fibre, const std::array<bool, 4>& edged,
                                       const CPartPreviewStyle& style);

    // A part lies turned when its extent along x is not its line's length;
    // compared with a tolerance, since the extent is a difference of floats.
    static bool IsTurned(float extentX, float lineLength);
    // The label of a part: "article:number", or the number of a loose part.
    static std::string PartLabel(const COrder& line);
    // The logical rectangle a figure covers (top the greater y), nothing for
    // an empty figure: what must be repainted when it moves.
    static std::optional<CPlanRect> FigureBounds(const CMouseFigure& figure);
    // Characters of a UTF-8 text (every character of the font is as wide).
    static int CharCount(std::string_view text);

private:
    void MeasureCharWidths();
    void LayOutSheet();
    void LayOutRests();
    void LayOutParts();
    void LayOutCaption();
    void LayOutOutlines();
    void LayOutRoute();
    void LayOutEdges();
    void LayOutEdgesOf(const CCut& part, const COrder& line);
    const KPen& EdgePen(int edging) const;
    // Name and dimensions inside an item's logical rectangle where they fit.
    void LayOutLabel(const CPlanRect& r, const std::string& name, float length, float width);
    bool TryName(const std::string& name, const CPlanRect& r, int* nw);
    void LayOutDimensions(const CPlanRect& r, float length, float width, int nw);
    void Rect(const CCut& planRect, const KPen& pen, const KBrush& brush);
    void Line(CPlanPoint from, CPlanPoint to, const KPen& pen);
    // A text at a logical point; `height` in logical units, signed as the
    // metrics take it; the escapement turns it in the logical space (2700:
    // reading upwards, the glyphs standing to the right of the point).
    void Text(int height, int escapement, std::string text, CPlanPoint at, KTextAlignX align);
    KDrawText MakeText(int height, int escapement, std::string text, CPlanPoint at, KTextAlignX align) const;
    CPlanPoint ClampRound(float x, float y) const;
    bool Selected(int i) const;
    int PartCount() const;

    const CPlanGeometry& m_geo;
    float m_ppu;
    const CVornakDocData& m_doc;
    CPlanDrawState m_state;
    CPlanDrawSettings m_set;
    const CPlanStyle& m_style;
    const KTextMetrics& m_metrics;
    KDrawList m_list;
    // The label font's sign (cell or character height) and character widths.
    int m_nSign = 1;
    int m_nW35 = 0;
    int m_nW30 = 0;
    KColour m_textBackground;
};
