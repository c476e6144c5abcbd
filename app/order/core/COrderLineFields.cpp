/*
 * Moves part-line data between the entry fields and order lines, and holds the checks that come
 * before a change. Filled lines are returned by value, so the caller decides where they are
 * stored. Fill narrows values without testing them, so CheckLimits and the material lookup must
 * come first. The outcome passed along tells the dialog what to do next: which field to focus,
 * whether to clear the selection, which number to offer.
 */
#include "COrderLineFields.h"

#include <algorithm>

#include "COrderEditModel.h"
#include "KCaptionMessage.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace OrderLineFields {

COrderEditFields FieldsOf(const COrder& line)
{
    COrderEditFields f;
    f.number = line.m_szNumber;
    f.name = line.m_szName;
    f.material = line.GetMaterialStr();
    f.length = line.m_fLength;
    f.width = line.m_fWidth;
    f.thick = line.m_fThick;
    f.quantity = line.m_nAmount;
    f.fibre = line.m_byFibre <= 3 ? line.m_byFibre : 0;
    // The flag decides, not the index: a side whose edging was removed still holds its old index
    // in m_anEdge and must show as -1.
    for (size_t side = 0; side < 4; ++side) f.edges[side] = line.m_abEdge[side] ? line.m_anEdge[side] : -1;
    return f;
}

COrder Fill(COrder line, const COrderEditFields& f, const COrderEditProps& take, int material)
{
    if (take.length) line.m_fLength = f.length;
    if (take.width) line.m_fWidth = f.width;
    if (take.thick) line.m_fThick = f.thick;
    // An entry that passed CheckLimits is at most 9999, which fits the 16-bit field.
    if (take.quantity) line.m_nAmount = static_cast<int16_t>(f.quantity);
    if (take.fibre) line.m_byFibre = static_cast<uint8_t>(std::clamp(f.fibre, 0, 3));
    if (take.material) line.m_nMaterial = static_cast<int16_t>(material);
    if (take.edges) {
        for (size_t side = 0; side < 4; ++side) {
            line.m_abEdge[side] = f.edges[side] >= 0 ? 1 : 0;
            // A side without edging keeps its former edging index.
            if (f.edges[side] >= 0) line.m_anEdge[side] = f.edges[side];
        }
    }
    return line;
}

COrder FillAll(COrder line, const COrderEditFields& f, int material, const std::string& article)
{
    const COrderEditProps all{true, true, true, true, true, true, true};
    // Fill covers the properties a group change can share. Number, name and article belong to a
    // single line and are written separately below.
    line = Fill(line, f, all, material);
    line.m_szNumber = f.number;
    line.m_szName = COrderEditModel::CutName(f.name);
    line.m_szManufactured = article;
    return line;
}

bool CheckLimits(const COrderEditFields& fields, int caption, COrderEditOutcome& out)
{
    const auto [id, field] = COrderEditModel::LimitMessage(fields);
    if (id == 0) return true;
    KMessageBoxCaption(id, caption, MsgIcon::Exclamation, MsgButtons::Ok);
    out.focus = field;
    return false;
}

bool CheckNumberFree(const std::vector<COrder>& lines, const std::vector<int>& among, const std::string& number,
                     const std::vector<int>& selected, int caption)
{
    if (selected.size() > 1) return true;  // a group change keeps every number
    // The selected line is left out of the search, so saving a line under its own unchanged number
    // does not count as a clash.
    const bool taken = std::any_of(among.begin(), among.end(), [&](int i) {
        return std::find(selected.begin(), selected.end(), i) == selected.end() &&
               lines[static_cast<size_t>(i)].m_szNumber == number;
    });
    if (!taken) return true;
    // Adding, the user may have meant to change the line of that number.
    KMessageBoxCaption(StrId::MsgNumberTaken, caption, MsgIcon::Information, MsgButtons::Ok, 0,
                       selected.empty() ? LoadStr(StrId::MsgSelectFirst) : std::string());
    return false;
}

bool ConfirmChange(const std::vector<int>& selected, int caption, COrderEditOutcome& out)
{
    // Adding changes no existing line, so there is nothing to confirm.
    if (selected.empty()) return true;
    if (KMessageBoxCaption(StrId::MsgChangeSelected, caption, MsgIcon::Question, MsgButtons::OkCancel) == IDOK)
        return true;
    out.clearSelection = true;
    return false;
}

void NoteNewLine(COrderEditOutcome& out, const std::string& number)
{
    out.newLine = true;
    // GetNextNumber works on the string in place, so it is first seeded with the number just used.
    out.nextNumber = number;
    GetNextNumber(&out.nextNumber);
}

}  // namespace OrderLineFields
