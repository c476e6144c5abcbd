/*
 * Edits the catalogues of edging materials and part names through the database object, with a
 * row's name as the only link back to its entry. Add, StoreEdge and Delete change the catalogue
 * without writing it; Apply writes it, and Cancel reads it again, which drops what was not
 * applied. Both deletions pass the same steps in order: a name is given, its entry exists, the
 * orders are searched, the user confirms.
 */
#include "CEdgePageModel.h"

#include "CDataBase.h"
#include "CMaterialPageModel.h"
#include "CMaterialUsage.h"
#include "KCaptionMessage.h"
#include "RcrStringIds.h"

namespace {

// Both arrays are read side by side: with flags 1, 0 and indexes 3, 5 the line uses edging 3 but
// not 5.
bool LineHasEdge(const COrder& line, int edge)
{
    // An index left on a side without edging does not count.
    for (size_t side = 0; side < line.m_abEdge.size(); ++side)
        if (line.m_abEdge[side] != 0 && line.m_anEdge[side] == edge) return true;
    return false;
}
}  // namespace

// ---- Edging material ----

std::vector<std::string> CEdgePageModel::Load()
{
    std::vector<std::string> rows;
    CEdge e;
    // Blank entries are skipped yet still counted by i, so a row's position is not its catalogue
    // index: entries "A", "", "B" give two rows, and "B" is row 1 but index 2.
    for (int i = 0; m_db.GetData(i, &e); ++i)
        if (!e.m_strName.empty()) rows.push_back(e.m_strName);
    return rows;
}

std::string CEdgePageModel::Add(const std::string& text, const std::vector<std::string>& rows)
{
    const std::string name = CMaterialPageModel::NewName(text, rows);
    if (name.empty()) return {};
    m_db.AddData(CEdge(name.c_str(), 0, 0), false);
    return name;
}

bool CEdgePageModel::Delete(const std::string& rowName)
{
    if (rowName.empty()) {
        KMessageBoxCaption(StrId::MsgSelectItem, StrId::EdgingMaterial, MsgIcon::Information);
        return false;
    }
    CEdge key;
    key.m_strName = rowName;
    const int index = m_db.GetDataIndex(key);
    if (index < 0) return false;
    // Order lines refer to edging by index, so the search needs the index found above, not the
    // name.
    const CMaterialUsage::Result use =
        CMaterialUsage::FindInOrders(m_db, [index](const COrder& line) { return LineHasEdge(line, index); });
    // An unreadable file refuses the deletion too, since one of its lines may hold this index.
    if (use.kind != CMaterialUsage::kNone) {
        const int message = use.kind == CMaterialUsage::kOrderFile ? StrId::MsgEdgeUsedInOrder : StrId::MsgEdgeOrderUnreadable;
        KMessageBoxCaption(message, StrId::EdgingMaterial, MsgIcon::Information, MsgButtons::Ok, 0, use.file);
        return false;
    }
    if (KMessageBoxCaption(StrId::MsgConfirmDeleteEdge, StrId::EdgingMaterial, MsgIcon::Question,
                           MsgButtons::YesNo) != IDYES)
        return false;
    m_db.DeleteData(key, false, false);
    return true;
}

bool CEdgePageModel::GetEdge(const std::string& rowName, CEdge* out) const
{
    if (rowName.empty()) return false;
    CEdge key;
    key.m_strName = rowName;
    CEdge e;
    const int index = m_db.GetDataIndex(key);
    // On any failure out is left untouched; a null out only asks whether the entry exists.
    if (index < 0 || !m_db.GetData(index, &e) || e.m_strName.empty()) return false;
    if (out) *out = e;
    return true;
}

void CEdgePageModel::StoreEdge(const CEdge& edge) { m_db.AddData(edge, false); }

void CEdgePageModel::Apply() { m_db.WriteEdge(); }

void CEdgePageModel::Cancel() { m_db.ReadEdge(); }

// ---- Names of parts ----

std::vector<std::string> CNamePageModel::Load()
{
    std::vector<std::string> rows;
    std::string name;
    for (int i = 0; m_db.GetData(i, name); ++i)
        if (!name.empty()) rows.push_back(name);
    return rows;
}

std::string CNamePageModel::Add(const std::string& text, const std::vector<std::string>& rows)
{
    const std::string name = CMaterialPageModel::NewName(text, rows);
    if (name.empty()) return {};
    m_db.AddData(name, false);
    return name;
}

bool CNamePageModel::Delete(const std::string& rowName)
{
    if (rowName.empty()) {
        KMessageBoxCaption(StrId::MsgSelectItem, StrId::PartName, MsgIcon::Information);
        return false;
    }
    if (m_db.GetDataIndex(rowName) < 0) return false;
    const CMaterialUsage::Result use = CMaterialUsage::FindInOrders(
        m_db, [&rowName](const COrder& line) { return line.m_szName == rowName; }, true);
    // Only a found use refuses here, unlike for edging: lines carry the part name itself, not an
    // index into the catalogue.
    if (use.kind == CMaterialUsage::kOrderFile) {
        KMessageBoxCaption(StrId::MsgNameUsedInOrder, StrId::PartName, MsgIcon::Information, MsgButtons::Ok, 0,
                           use.file);
        return false;
    }
    if (KMessageBoxCaption(StrId::MsgConfirmDeleteName, StrId::PartName, MsgIcon::Question,
                           MsgButtons::YesNo) != IDYES)
        return false;
    m_db.DeleteData(rowName, false, false);
    return true;
}

void CNamePageModel::Apply() { m_db.WriteNameDtl(); }

void CNamePageModel::Cancel() { m_db.ReadNameDtl(); }
