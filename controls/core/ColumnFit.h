#pragma once
// Widths of a list's columns that show every header and the widest cell of
// each column where the list has room: a column narrower than it needs gets
// what it needs, taken from the columns that have more than they need, in
// proportion to what they can spare. Where the needs together pass the room,
// every column gets what it needs and the list scrolls. Columns that together
// pass the room give back the excess they can spare.
#include <vector>

std::vector<int> FitColumnWidths(const std::vector<int>& widths, const std::vector<int>& needed, int room);
