#pragma once
// The unit settings of a parameter block, as number fields need them.
#include "UnitField.h"

class CDataBase;

KUnitSettings UnitSettings(const CDataBase& db);

// The header of a list column, naming its unit when the column holds
// lengths, widths or thicknesses ("Length, mm"); other titles as they are.
std::string ColumnTitle(int titleId, const CDataBase& db);
