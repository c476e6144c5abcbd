/*
 * Answers the order editor's catalogue questions by reading entries from pDB one at a time.
 * Listing counts the index upward until a read fails, and a row keeps the index it was read at, so
 * skipped blanks leave gaps in the returned indices. No copy of the catalogue is kept here, and
 * sorting is a separate step on the returned lists.
 */
#include "COrderEditCatalogue.h"

#include <algorithm>

#include "CDataBase.h"
#include "ListSortRules.h"

namespace OrderEditCatalogue {

// Every lookup goes through the database's access operations: entries by
// index until GetData fails, names by GetDataIndex.
namespace {

template <typename Entry>
std::vector<COrderCatalogueEntry> Named()
{
    std::vector<COrderCatalogueEntry> out;
    Entry entry;
    // With the entries "Oak", "" and "Pine" the result holds indices 0 and 2, so a row position
    // must not be used as a catalogue index.
    for (int i = 0; pDB->GetData(i, &entry); ++i)
        if (!entry.m_strName.empty()) out.push_back({i, entry.m_strName});
    return out;
}

}  // namespace

std::vector<COrderCatalogueEntry> Materials() { return Named<CMaterial>(); }
std::vector<COrderCatalogueEntry> Edges() { return Named<CEdge>(); }

std::vector<std::string> PartNames()
{
    std::vector<std::string> out;
    std::string name;
    for (int i = 0; pDB->GetData(i, name); ++i)
        if (!name.empty()) out.push_back(name);
    return out;
}

int MaterialIndex(const std::string& name)
{
    return name.empty() ? -1 : pDB->GetDataIndex(CMaterial(name.c_str()));
}

bool MaterialExists(int index)
{
    CMaterial material;
    return pDB->GetData(index, &material);
}

std::string EdgeName(int index)
{
    CEdge edge;
    return pDB->GetData(index, &edge) ? edge.m_strName : std::string();
}

void SortByName(std::vector<COrderCatalogueEntry>& entries)
{
    // Whole entries move, so each name keeps its index; equal keys stay in their former order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return ListSortRules::TextKey(a.name) < ListSortRules::TextKey(b.name);
    });
}

void SortByName(std::vector<std::string>& names)
{
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return ListSortRules::TextKey(a) < ListSortRules::TextKey(b);
    });
}

}  // namespace OrderEditCatalogue
