#pragma once
// Part Properties of a placed part without windows: the dialog's model (the
// order line's values, the fibre choices, reading the edits back and the
// scope question) and the change of the order line and the plans in the
// scopes "this line" (0, no question needed) and "all parts with this
// number" (1), or a split into a new line (2), and the Undo and Redo of
// such a change.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CPartClip.h"
#include "CUndoHistory.h"
#include "LengthText.h"
#include "Records.h"

class CVornakDocData;

class CPartPropertiesModel {
public:
    // Scopes of the change.
    static constexpr int kScopeOnly = 0;
    static constexpr int kScopeAll = 1;
    static constexpr int kScopeSplit = 2;

    // Filled from order line `line`; O and A as the order gives them; the
    // sizes shown with the decimals of `units`.
    CPartPropertiesModel(const COrder& line, int lineIndex, int orderMultiplicity, int articleQuantity,
                         const KUnitSettings& units);

    int m_nScope = kScopeOnly;
    int m_nLine = 0;
    int m_nFibre = -1;
    int m_nAmount = 0;
    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;
    std::string m_strNumber;
    std::string m_strMaterial;
    std::string m_strName;
    std::string m_strArticle;

    // The fibre codes the list offers, in order: "Without fiber" alone for a
    // part without fibre, else the other three.
    std::vector<int> FibreChoices() const;
    int FibreIndex() const;
    std::string LengthText() const;
    std::string WidthText() const;
    std::string ThickText() const;

    enum class Confirm { Unchanged, Changed, StayOpen, Invalid };
    // "Change": the texts of the two edits and the index in the fibre list.
    // A text equal to the one shown keeps the stored value. Unchanged ends
    // the dialog as cancelled, Changed with OK (m_nScope set), StayOpen when
    // the scope question was cancelled, Invalid when a size is no number
    // in range (the user has been told).
    Confirm OnChange(const std::string& lengthText, const std::string& widthText, int fibreIndex);

private:
    COrder m_line;
    int m_nOrder;
    int m_nArticle;
    KUnitSettings m_units;
};

// One open plan window's share of a change: its document and the view's
// part state.
struct CPlanWindowParts {
    CVornakDocData* doc = nullptr;
    std::vector<CCut>* rects = nullptr;
    std::span<uint8_t> fibre;
    CUndoHistory* history = nullptr;
};

// Numbers a new order line (the add-part dialog); nullopt on Cancel.
using NewPartLineAsker = std::function<std::optional<COrder>(const COrder& line)>;

// Applies a Part Properties result for part `part` of `window` (the active
// plan window); `others` are the other open plan windows in window order.
// Scope 0 changes line and part, scope 1 the line and every part of it in
// every plan and window, scope 2 moves one part of the line's quantity into
// a new line numbered by `ask`: the new line has quantity 1 and total O x A, the old line loses 1 and
// O x A, and O x A copies (the selected part first) change to the new line,
// placed or, as far as they are not, remaining. Every changed copy keeps its
// own turn where the new fibre code lets it turn. A copy that the new size
// would take past its sheet's edge is reported and nothing changes. The
// order and all plans are written, and the change is one step of the active
// window's undo history. Returns the windows that changed; empty when
// nothing changed.
std::vector<CVornakDocData*> ApplyPartProperties(const CPartPropertiesModel& result, int part,
                                                 CPlanWindowParts window,
                                                 const std::vector<CPlanWindowParts>& others,
                                                 IPartClipOrder& order, const NewPartLineAsker& ask = {});

// Undo (or, with `redo`, Redo) in the active plan window `window` when the
// step its history takes next is a Part Properties change: the lines, the
// copies in the order's plans and in every open window (`others`) and the
// clipboard as they were before the change (or after it), written again
// like the change wrote them. Copies keep where they lie now, and a copy
// turned since in its window alone stays turned. When the order or a plan
// no longer holds what the step expects, the user is told and the step
// leaves the history; the order and the plans stay as they are. Returns the
// windows that changed; nullopt when the next step is not such a change.
std::optional<std::vector<CVornakDocData*>> StepPartProperties(bool redo, CPlanWindowParts window,
                                                               const std::vector<CPlanWindowParts>& others,
                                                               IPartClipOrder& order);
