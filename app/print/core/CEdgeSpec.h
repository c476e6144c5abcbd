#pragma once
// The Edging Specification: per material, every part line of the order
// with its sizes, its edged sides, its total quantity and the length of
// each edging material it needs.
#include <string>
#include <utility>
#include <vector>

#include "CPrintStyle.h"
#include "CPrintSource.h"
#include "CPrintTexts.h"
#include "KDrawList.h"

// "=" when both sides are edged, "-" when one is.
std::string EdgeMark(bool a, bool b);
// (edging index, side length) in the order the sides bring them.
std::vector<std::pair<int, float>> EdgingOfLine(const COrder& line);

std::vector<KDrawList> LayoutEdgeSpec(const CPrintSource& source, const CPrintStyle& s,
                                      const KTextMetrics& metrics, const CPageFrame& frame);
