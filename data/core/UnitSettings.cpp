#include "UnitSettings.h"

#include "CDataBase.h"

KUnitSettings UnitSettings(const CDataBase& db)
{
    KUnitSettings units;
    units.system = db.m_nUnits;
    units.sizeUnit = db.m_nUnitSize;
    units.thickUnit = db.m_nUnitThick;
    units.squareUnit = db.m_nUnitSquare;
    units.cutUnit = db.m_nUnitCut;
    units.sizeDigits = db.m_nDigitSize;
    units.thickDigits = db.m_nDigitThick;
    return units;
}
