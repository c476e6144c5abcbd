/*
 * Copies the unit choices and digit counts of a parameter block into the struct that UnitField
 * works with, and uses the same struct to name the unit in a column title.
 */
#include "UnitSettings.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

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
    units.squareDigits = db.m_nDigitSquare;
    units.cutDigits = db.m_nDigitCut;
    return units;
}

std::string ColumnTitle(int titleId, const CDataBase& db)
{
    const std::string title = LoadStr(titleId);
    // Length and width share the size unit, while thickness has a unit of its own and so can
    // differ.
    switch (titleId) {
    case StrId::HeadLength:
    case StrId::HeadWidth:
        return UnitField::Caption(title, UnitField::UnitName(UnitSettings(db), UnitKind::Size));
    case StrId::HeadThickness:
        return UnitField::Caption(title, UnitField::UnitName(UnitSettings(db), UnitKind::Thick));
    default:
        return title;
    }
}
