#pragma once
// The catalogue lookups of the order editor: materials, edging materials and
// names of parts of the database, by catalogue index. Blanked entries (empty
// names) keep their index and are left out of the name lists.
#include <string>
#include <vector>

struct COrderCatalogueEntry {
    int index = -1;    // catalogue index
    std::string name;
};

namespace OrderEditCatalogue {

// Named entries in catalogue order.
std::vector<COrderCatalogueEntry> Materials();
std::vector<COrderCatalogueEntry> Edges();
std::vector<std::string> PartNames();

// Index of the material named exactly so; -1 when there is none (also for
// an empty name, which would otherwise find a blanked entry).
int MaterialIndex(const std::string& name);

// True when the catalogue has an entry at that index (blanked or not).
bool MaterialExists(int index);
// Name at that index; empty outside the catalogue.
std::string EdgeName(int index);

// Sorted for a list box: by name, letter case ignored, in the code page of
// stored texts (the order in which the list boxes show them).
void SortByName(std::vector<COrderCatalogueEntry>& entries);
void SortByName(std::vector<std::string>& names);

}  // namespace OrderEditCatalogue
