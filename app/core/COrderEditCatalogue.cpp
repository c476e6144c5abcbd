/*
 * Looks up materials, edges and part names in the database's arrays, by name or by index, and
 * sorts the lists made from them. Two templates serve materials and edges alike. An entry's index
 * is its position in the database array and stays with it through filtering and sorting.
 */
#include "COrderEditCatalogue.h"

#include <algorithm>

#include "CDataBase.h"
#include "ListSortRules.h"

namespace OrderEditCatalogue {

// The lookups read the database's arrays through its access operations.
namespace {

template <typename Entry>
std::vector<COrderCatalogueEntry> Named(const std::vector<Entry>& catalogue)
{
    std::vector<COrderCatalogueEntry> out;
    // Nameless slots are skipped but still counted: the names A, empty, B give the indexes 0 and
    // 2.
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (!catalogue[i].m_strName.empty()) out.push_back({static_cast<int>(i), catalogue[i].m_strName});
    return out;
}

template <typename Entry>
int IndexOf(const std::vector<Entry>& catalogue, const std::string& name)
{
    // Without this an empty name would match the first nameless slot.
    if (name.empty()) return -1;
    // Of entries with the same name the lowest index is returned.
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].m_strName == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<COrderCatalogueEntry> Materials() { return Named(pDB->m_arMaterial); }
std::vector<COrderCatalogueEntry> Edges() { return Named(pDB->m_arEdge); }

std::vector<std::string> PartNames()
{
    std::vector<std::string> out;
    for (const std::string& name : pDB->m_arNameDtl)
        if (!name.empty()) out.push_back(name);
    return out;
}

int MaterialIndex(const std::string& name) { return IndexOf(pDB->m_arMaterial, name); }
int EdgeIndex(const std::string& name) { return IndexOf(pDB->m_arEdge, name); }

bool MaterialExists(int index)
{
    // Just the range is tested, so a nameless slot counts as existing.
    return index >= 0 && static_cast<size_t>(index) < pDB->m_arMaterial.size();
}

std::string EdgeName(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= pDB->m_arEdge.size()) return {};
    return pDB->m_arEdge[static_cast<size_t>(index)].m_strName;
}

void SortByName(std::vector<COrderCatalogueEntry>& entries)
{
    // The stable sort keeps entries with equal text keys in their incoming order.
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
