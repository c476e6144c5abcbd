#pragma once
// The rules by which the sortable list orders its rows, and the packing of a
// row's item data, kept free of any window so they can be checked alone.
//
// Item data of a row (32 bits): the high 16 bits are the index data, the
// owner's array index of the element the row shows; the low 16 bits are the
// sort key that the numeric and image sorts write.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ListSortRules {

// The value the C run-time's atol reads from the start of a text: leading
// white space, an optional sign, then decimal digits; 0 when there are none.
// Saturates at the 32-bit limits, as atol does on the desktop system the
// stored data comes from.
int32_t AtolValue(std::string_view text);

// The decimal number at the start of a text (white space, sign, digits, an
// optional point and fraction); 0 when the text does not begin with one.
// "12.7" gives 12.7 where AtolValue gives 12.
double LeadingNumber(std::string_view text);

// A whole number cut to its low 16 bits, the sort key kept in item data
// (70000 -> 4464, -1 -> 65535).
uint16_t Key16(int32_t value);
// The key of a number stored as a number: its whole part, as atol would read
// its printed form, cut to 16 bits.
uint16_t Key16FromNumber(double value);

// Item data packing.
inline uint32_t PackItemData(uint32_t index, uint16_t key) { return (index << 16) | key; }
inline uint32_t IndexData(uint32_t itemData) { return itemData >> 16; }
inline uint32_t WithSortKey(uint32_t itemData, uint16_t key)
{
    return (itemData & 0xFFFF0000u) | key;
}
// The item data of one row after the owner removed its element k: an index
// of k or more is lowered by one (an index of 0 is never lowered below 0),
// and the sort key is cleared.
uint32_t LowerIndexData(uint32_t itemData, int k);

// The key by which texts are ordered: the text folded to lower case and put
// into the code page of stored texts, so that the order is that of a
// case-insensitive comparison in that code page.
std::string TextKey(const std::string& utf8);

// Three-way comparisons in the direction given: negative when a comes first.
// Equal keys compare equal.
int CompareNumbers(double a, double b, bool ascending);
int CompareTextKeys(const std::string& a, const std::string& b, bool ascending);

// The order of rows after a sort: result[i] is the old row that goes to
// position i. Rows whose keys compare equal keep their relative order.
std::vector<int> SortedOrder(const std::vector<double>& keys, bool ascending);
std::vector<int> SortedOrder(const std::vector<std::string>& textKeys, bool ascending);

// The direction of a sort about to run: returns the flag's value and inverts
// it, since the direction alternates on every sort whatever the column.
inline bool TakeDirection(bool& sortAscending)
{
    const bool ascending = sortAscending;
    sortAscending = !sortAscending;
    return ascending;
}

} // namespace ListSortRules
