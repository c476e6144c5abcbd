// Operations on single entries of the catalogues and the stock. Entries are
// addressed by index, and other records keep those indexes, so a deleted
// entry may be blanked rather than removed.
#include <set>

#include "CDataBase.h"

namespace {
// Covers -1, the not-found result of FindFirst, as well as an index past the end. With three
// entries 0 to 2 pass and 3 fails; an empty vector has no valid index.
template <class T>
bool ValidIndex(const std::vector<T>& array, int i)
{
    return i >= 0 && static_cast<size_t>(i) < array.size();
}

// Searches from the front, so among duplicates the lowest index wins; -1 means no match.
template <class T, class Same>
int FindFirst(const std::vector<T>& array, Same same)
{
    for (size_t i = 0; i < array.size(); ++i)
        if (same(array[i])) return static_cast<int>(i);
    return -1;
}

// Materials and edging materials: the entry of that name, else the first
// blank one, else a new one at the end.
template <class T>
int PutNamed(std::vector<T>& array, const T& entry)
{
    int i = FindFirst(array, [&](const T& e) { return e.m_strName == entry.m_strName; });
    // Taking a blank slot leaves the other indexes as they were. With names "A", "", "C", putting
    // "B" fails the first search, finds the blank at 1 and returns 1, and the list stays at three
    // entries.
    if (i < 0) i = FindFirst(array, [](const T& e) { return e.m_strName.empty(); });
    if (i < 0) {
        array.push_back(entry);
        return static_cast<int>(array.size() - 1);
    }
    // The record is replaced whole; nothing of the old entry under that name is merged in.
    array[static_cast<size_t>(i)] = entry;
    return i;
}

// The result is 1 or -1, not the index; the ChangeData overloads write their file only on 1.
template <class T>
int Change(std::vector<T>& array, const T& entry, int i)
{
    if (!ValidIndex(array, i)) return -1;
    array[static_cast<size_t>(i)] = entry;
    return 1;
}

// On a bad index or a null target the target keeps its former content.
template <class T, class Out>
bool Get(const std::vector<T>& array, int i, Out* out)
{
    if (!ValidIndex(array, i) || !out) return false;
    *out = array[static_cast<size_t>(i)];
    return true;
}
}  // namespace

// ---- add ----

int CDataBase::AddData(const CMaterial& entry, bool write)
{
    const int i = PutNamed(m_arMaterial, entry);
    if (write) WriteMaterial();
    return i;
}

int CDataBase::AddData(const CEdge& entry, bool write)
{
    const int i = PutNamed(m_arEdge, entry);
    if (write) WriteEdge();
    return i;
}

// Follows the search order of PutNamed, which needs an m_strName that a plain string lacks. Here
// the empty string itself is the blank slot.
int CDataBase::AddData(const std::string& name, bool write)
{
    int i = GetDataIndex(name);
    if (i < 0) i = GetDataIndex(std::string());
    if (i < 0) {
        m_arNameDtl.push_back(name);
        i = static_cast<int>(m_arNameDtl.size() - 1);
    } else {
        m_arNameDtl[static_cast<size_t>(i)] = name;
    }
    if (write) WriteNameDtl();
    return i;
}

// A sheet equal to a stored one adds to its amount: 5 in stock plus 3 gives 8 at the same index.
// An entry that DeleteData set to 0 is found again and refilled in place.
int CDataBase::AddData(const CSheet& sheet, bool write)
{
    int i = GetDataIndex(sheet);
    if (i < 0) {
        m_arSheet.push_back(sheet);
        i = static_cast<int>(m_arSheet.size() - 1);
    } else {
        m_arSheet[static_cast<size_t>(i)].m_nAmount += sheet.m_nAmount;
    }
    if (write) WriteSheet();
    return i;
}

// A positive number identifies the rest: the stored one with that number is replaced whole, or the
// rest is appended with its number kept. Zero or below asks for a fresh number, which is also left
// in the caller's object, hence the non-const reference.
int CDataBase::AddData(CSheetWaste& rest, bool write)
{
    if (rest.m_nNumber > 0) {
        int i = GetDataIndex(rest);
        if (i < 0) {
            m_arWaste.push_back(rest);
            i = static_cast<int>(m_arWaste.size() - 1);
        } else {
            m_arWaste[static_cast<size_t>(i)] = rest;
        }
        if (write) WriteWaste();
        return i;
    }
    // A fresh number. With the flag the rest is appended, but the caller
    // writes the file.
    rest.m_nNumber = FreeRestNumber(m_arWaste);
    // The size before appending is the new rest's index: 4 when four rests are stored. Without the
    // flag the list stays as it is.
    const int before = static_cast<int>(m_arWaste.size());
    if (write) m_arWaste.push_back(rest);
    return before;
}

// ---- change ----

int CDataBase::ChangeData(const CMaterial& entry, int i, bool write)
{
    const int r = Change(m_arMaterial, entry, i);
    if (r == 1 && write) WriteMaterial();
    return r;
}

int CDataBase::ChangeData(const CEdge& entry, int i, bool write)
{
    const int r = Change(m_arEdge, entry, i);
    if (r == 1 && write) WriteEdge();
    return r;
}

// Unlike AddData, this overwrites the amount: changing an entry of 5 with a sheet of 3 leaves 3.
int CDataBase::ChangeData(const CSheet& sheet, int i, bool write)
{
    const int r = Change(m_arSheet, sheet, i);
    if (r == 1 && write) WriteSheet();
    return r;
}

int CDataBase::ChangeData(const CSheetWaste& rest, int i, bool write)
{
    const int r = Change(m_arWaste, rest, i);
    if (r == 1 && write) WriteWaste();
    return r;
}

// ---- get ----

bool CDataBase::GetData(int i, CMaterial* out) const { return Get(m_arMaterial, i, out); }
bool CDataBase::GetData(int i, CEdge* out) const { return Get(m_arEdge, i, out); }
bool CDataBase::GetData(int i, std::string& out) const { return Get(m_arNameDtl, i, &out); }
bool CDataBase::GetData(int i, CSheet* out) const { return Get(m_arSheet, i, out); }
bool CDataBase::GetData(int i, CSheetWaste* out) const { return Get(m_arWaste, i, out); }

// ---- find ----

int CDataBase::GetDataIndex(const CMaterial& key) const
{
    return FindFirst(m_arMaterial, [&](const CMaterial& m) { return m.m_strName == key.m_strName; });
}

int CDataBase::GetDataIndex(const CEdge& key) const
{
    return FindFirst(m_arEdge, [&](const CEdge& e) { return e.m_strName == key.m_strName; });
}

int CDataBase::GetDataIndex(const std::string& name) const
{
    return FindFirst(m_arNameDtl, [&](const std::string& n) { return n == name; });
}

int CDataBase::GetDataIndex(const CSheet& key) const
{
    return FindFirst(m_arSheet, [&](const CSheet& s) { return s == key; });
}

// Only the number is compared, not the sizes or the order.
int CDataBase::GetDataIndex(const CSheetWaste& key) const
{
    return FindFirst(m_arWaste, [&](const CSheetWaste& w) { return w.m_nNumber == key.m_nNumber; });
}

// ---- delete ----

int CDataBase::DeleteData(const CMaterial& key, bool remove, bool write)
{
    const int i = GetDataIndex(key);
    if (i < 0) return -1;
    // Erasing moves each later entry down by one, so indexes kept elsewhere would then be off.
    // Clearing the name keeps the places, and PutNamed later treats the entry as free.
    if (remove)
        m_arMaterial.erase(m_arMaterial.begin() + i);
    else
        m_arMaterial[static_cast<size_t>(i)].m_strName.clear();
    if (write) WriteMaterial();
    return i;
}

int CDataBase::DeleteData(const CEdge& key, bool remove, bool write)
{
    const int i = GetDataIndex(key);
    if (i < 0) return -1;
    if (remove) {
        m_arEdge.erase(m_arEdge.begin() + i);
    } else {
        // The whole entry is reset here, not just the name; the empty name is what lets PutNamed
        // reuse the slot.
        CEdge blank("", 0, 0);
        blank.m_fAllowance = m_fEdgeAllowance;  // this object's default, whichever is pDB
        m_arEdge[static_cast<size_t>(i)] = blank;
    }
    if (write) WriteEdge();
    return i;
}

int CDataBase::DeleteData(const std::string& name, bool remove, bool write)
{
    const int i = GetDataIndex(name);
    if (i < 0) return -1;
    if (remove)
        m_arNameDtl.erase(m_arNameDtl.begin() + i);
    else
        m_arNameDtl[static_cast<size_t>(i)].clear();
    if (write) WriteNameDtl();
    return i;
}

int CDataBase::DeleteData(const CSheet& key, bool remove, bool write)
{
    const int i = GetDataIndex(key);
    if (i < 0) return -1;
    if (remove)
        m_arSheet.erase(m_arSheet.begin() + i);
    else
        m_arSheet[static_cast<size_t>(i)].m_nAmount = 0;
    if (write) WriteSheet();
    return i;
}

int CDataBase::DeleteData(const CSheetWaste& key, bool remove, bool write)
{
    const int i = GetDataIndex(key);
    if (i < 0) return -1;
    // Number 0 marks a blanked rest, which CommitWasteChange passes over. AddData does not refill
    // its slot, since a rest without a number is appended.
    if (remove)
        m_arWaste.erase(m_arWaste.begin() + i);
    else
        m_arWaste[static_cast<size_t>(i)].m_nNumber = 0;
    if (write) WriteWaste();
    return i;
}

// ---- rests of the current order ----

bool CDataBase::GetWasteList(int plan, std::vector<CSheetWaste>& out) const
{
    out.clear();
    for (const CSheetWaste& w : m_arWaste)
        if (w.m_szOrder == m_strOrderName && w.m_nCart == plan) out.push_back(w);
    return !out.empty();
}

bool CDataBase::GetWasteList(std::vector<CSheetWaste>& out) const
{
    out.clear();
    for (const CSheetWaste& w : m_arWaste)
        if (w.m_szOrder == m_strOrderName) out.push_back(w);
    return !out.empty();
}

// Closes the gap in the numbering after a plan: with plan 2, rests of plans 3 and 4 move to 2 and
// 3, and those of 2 stay. Each call shifts again, and only the list in memory changes.
void CDataBase::MoveIndexCartInWaste(int plan)
{
    for (CSheetWaste& w : m_arWaste)
        if (w.m_szOrder == m_strOrderName && w.m_nCart > plan) --w.m_nCart;
}

int32_t CDataBase::FreeRestNumber(const std::vector<CSheetWaste>& rests)
{
    std::set<int32_t> used;
    for (const CSheetWaste& w : rests) used.insert(w.m_nNumber);
    // Gaps are filled first: 1, 2 and 4 in use give 3, and an empty list gives 1. Blanked rests
    // with number 0 have no effect.
    int32_t number = 1;
    while (used.count(number)) ++number;
    return number;
}

int CDataBase::ReplaceRestsOfPlan(int plan, const std::vector<CSheetWaste>& rests)
{
    const std::string order = m_strOrderName;
    // UpdateWaste passes the list freshly read from the file under its lock, not m_arWaste, so
    // removal and numbering work on the current stock. Memory takes over the result only on
    // success.
    return UpdateWaste([&](std::vector<CSheetWaste>& list) {
        // Erasing first frees the plan's old numbers. If 1 belongs to another order and 2 and 3 to
        // this plan, two new rests get 2 and 3 again. With no new rests, the plan's old ones are
        // simply removed.
        std::erase_if(list, [&](const CSheetWaste& w) { return w.m_szOrder == order && w.m_nCart == plan; });
        for (CSheetWaste rest : rests) {
            // Incoming numbers are ignored. Each rest must be appended before the next search, or
            // two would get the same number. Order name and plan are not set here, so the caller
            // must have filled them in.
            rest.m_nNumber = FreeRestNumber(list);
            list.push_back(rest);
        }
    });
}
