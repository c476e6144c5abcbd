#pragma once
// The unit settings of a parameter block, as number fields need them.
#include "UnitField.h"

class CDataBase;

KUnitSettings UnitSettings(const CDataBase& db);
