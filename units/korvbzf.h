#pragma once
// Rounding, unit conversion and part numbering shared by every module.
#include <string>

// Unit systems.
constexpr int kUnitsMetric = 0;
constexpr int kUnitsInch = 1;
// Kinds for ConvertUnit.
constexpr int kKindLength = 1;
constexpr int kKindArea = 2;
// Data types for GetUnitStr.
constexpr int kDataSize = 0;
constexpr int kDataThick = 1;
constexpr int kDataSquare = 2;
constexpr int kDataCut = 3;

// The value rounded to `digits` decimals, halves away from zero.
float Round(float value, int digits);

// The value converted between systems and units. For kind 2 (area) the units
// are length units and mean their squares. Out-of-range arguments, and equal
// from and to arguments, give the value back unchanged.
float ConvertUnit(float value, int fromSystem, int toSystem, int fromUnit, int toUnit, int kind);

// Display name of a unit, e.g. "mm" or "sq.m"; empty outside the ranges.
std::string GetUnitStr(int system, int unit, int dataType);

// Replaces the text by the next one of its numbering: a trailing number is
// counted up keeping its width ("009" -> "010", "A9" -> "A10"); a text with no
// trailing digit gets "1" appended; an empty text becomes "1".
void GetNextNumber(std::string* number);
