#pragma once
// "Select for Paste" without its window: the order's part copies that still
// need a place, split into the ones the clipboard holds ("Selected parts:")
// and the lines with copies left over ("Remained parts:"), moved between the
// two lists one copy or all at once. OK turns the Selected list back into
// clipboard entries; Cancel leaves the clipboard alone.
//
// Rows are copies of order lines. Two rows are of one line when their part
// number and article name are both equal; a line has at most one Remained
// row, and one Selected row per copy chosen.
#include <string>
#include <vector>

#include "RClip.h"
#include "Records.h"

class CSelectForPasteModel {
public:
    enum class Focus { Remained, Selected };

    // Opens on the order's lines and the clipboard as they are now. Entries
    // that name no line, or more copies than a line has remaining, are left
    // out (Paste would drop them too).
    CSelectForPasteModel(const std::vector<COrder>& lines, const RClip& clip);

    // The two lists.
    std::vector<COrder> m_arSelected;
    std::vector<COrder> m_arRemained;

    // The read-only fields: the current line's material, fibre and
    // thickness; how many of its copies are in Selected parts and how many
    // are still left.
    std::string m_strMaterial;
    std::string m_strFibre;
    int m_nSelected = 0;
    float m_fThick = 0;
    int m_nRemained = 0;

    // The highlighted row of each list; -1 for none.
    int m_nCurRemained = -1;
    int m_nCurSelected = -1;
    Focus m_focus = Focus::Remained;

    bool m_bAddEnabled = false;
    bool m_bAddAllEnabled = false;
    bool m_bRemoveEnabled = false;
    bool m_bRemoveAllEnabled = false;

    // The user picked a row (out of range: nothing happens).
    void OnSelchangeRemained(int row);
    void OnSelchangeSelected(int row);
    // The user moved the focus into a list; nothing happens when it is empty.
    void OnSetfocusRemained();
    void OnSetfocusSelected();

    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();

    // True once after an operation that moves the focus into the list of
    // m_focus (the window then gives that list the keyboard focus).
    bool TakeFocusRequest();

    // OK: the clipboard emptied and refilled with the index of the order line
    // of each Selected row, in list order.
    void OnOK(RClip& clip) const;

    // A list row: "number<TAB>length<TAB>width", sizes as "%5.2f".
    static std::string RowText(const COrder& row);
    static bool SameLine(const COrder& a, const COrder& b);

private:
    int CountSelected(const COrder& row) const;
    int RemainedRowOf(const COrder& row) const;
    void ShowLine(const COrder& row, int selected, int remained);
    void MoveFocus(Focus focus);

    std::vector<COrder> m_lines;
    bool m_bFocusRequest = false;
};
