/*
 * Edits the material catalogue held by the database object, with each list row standing for the
 * entry of the same name. Add, Delete and StoreMaterial change only the copy in memory. Apply then
 * writes the catalogue file, and Cancel discards the edits by reading that file again. The caller
 * keeps the row texts and passes them back in, so the check for a duplicate runs against the rows
 * it is given.
 */
#include "CMaterialPageModel.h"

#include "CDataBase.h"
#include "CMaterialUsage.h"
#include "KCaptionMessage.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"

std::vector<std::string> CMaterialPageModel::Load()
{
    std::vector<std::string> rows;
    CMaterial m;
    // Blank entries get no row, so a row number is not a catalogue index. Entries "Oak", "",
    // "Pine" give two rows, with "Pine" at row 1 but index 2.
    for (int i = 0; m_db.GetData(i, &m); ++i)
        if (!m.m_strName.empty()) rows.push_back(m.m_strName);
    return rows;
}

bool CMaterialPageModel::SameName(const std::string& a, const std::string& b)
{
    return ListSortRules::TextKey(a) == ListSortRules::TextKey(b);
}

std::string CMaterialPageModel::Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Text of blanks alone has no first character to keep, and `npos` must not reach `substr`,
    // which throws on such a start.
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string CMaterialPageModel::NewName(const std::string& text, const std::vector<std::string>& rows)
{
    const std::string name = Trimmed(text);
    if (name.empty()) return {};
    for (const std::string& row : rows)
        if (SameName(row, name)) return {};
    return name;
}

std::string CMaterialPageModel::Add(const std::string& text, const std::vector<std::string>& rows)
{
    const std::string name = NewName(text, rows);
    if (name.empty()) return {};
    m_db.AddData(CMaterial(name.c_str()), false);
    return name;
}

bool CMaterialPageModel::Delete(const std::string& rowName)
{
    if (rowName.empty()) {
        KMessageBoxCaption(StrId::MsgSelectItem, StrId::Material, MsgIcon::Information);
        return false;
    }
    const CMaterial key(rowName.c_str());
    const int index = m_db.GetDataIndex(key);
    if (index < 0) return false;
    // The use check comes before the question, so nobody is asked to confirm a deletion that is
    // then refused.
    if (CMaterialUsage::ReportUse(CMaterialUsage::Find(m_db, index))) return false;
    if (KMessageBoxCaption(StrId::MsgConfirmDeleteMaterial, StrId::Material, MsgIcon::Question,
                           MsgButtons::YesNo) != IDYES)
        return false;
    m_db.DeleteData(key, false, false);
    return true;
}

bool CMaterialPageModel::GetMaterial(const std::string& rowName, CMaterial* out) const
{
    if (rowName.empty()) return false;
    const int index = m_db.GetDataIndex(CMaterial(rowName.c_str()));
    // The entry is read into a local first, so `out` stays untouched when the lookup fails.
    CMaterial m;
    if (index < 0 || !m_db.GetData(index, &m) || m.m_strName.empty()) return false;
    if (out) *out = m;
    return true;
}

void CMaterialPageModel::StoreMaterial(const CMaterial& material) { m_db.AddData(material, false); }

void CMaterialPageModel::Apply() { m_db.WriteMaterial(); }

void CMaterialPageModel::Cancel() { m_db.ReadMaterial(); }
