/*
 * Moves company data and units between the parameter block and the page, and maps the selected row
 * of the format dialog to its own unit and decimals. The page keeps its system and length unit to
 * itself until CopyBack, while the dialog's other values pass straight through to the block.
 * FormatValues therefore builds the dialog's state from both sources, and TakeFormat splits it
 * again in the same way.
 */
#include "CParam6Model.h"

#include <cctype>

#include "CDataBase.h"
#include "KPlatform.h"
#include "MemberPairs.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace {
// One table serves both directions, so a pair added here is filled and copied back alike.
// m_bUnitsChanged is left out because it has no counterpart in the block.
constexpr auto kPairs = std::make_tuple(Pair(&CParam6Model::m_strEntName, &CDataBase::m_szEntName),
                                        Pair(&CParam6Model::m_strEntAddress, &CDataBase::m_szEntAddress),
                                        Pair(&CParam6Model::m_strEntTel, &CDataBase::m_szEntTel),
                                        Pair(&CParam6Model::m_strEntFax, &CDataBase::m_szEntFax),
                                        Pair(&CParam6Model::m_strEntCurrency, &CDataBase::m_szEntCurrency),
                                        Pair(&CParam6Model::m_fEntNDS, &CDataBase::m_fEntNDS),
                                        Pair(&CParam6Model::m_nUnits, &CDataBase::m_nUnits),
                                        Pair(&CParam6Model::m_nUnitSize, &CDataBase::m_nUnitSize));
}  // namespace

std::string CParam6FormatModel::RowName(int row) const
{
    switch (row) {
    case kRowSize: return LoadStr(StrId::HeadLength) + ", " + LoadStr(StrId::HeadWidth);
    case kRowThick: return LoadStr(StrId::HeadThickness);
    case kRowSquare: return LoadStr(StrId::Square);
    case kRowCut: return LoadStr(StrId::LengthOfCuts) + ", " + LoadStr(StrId::LengthOfEdging);
    default: return {};
    }
}

int CParam6FormatModel::RowUnitIndex(int row) const
{
    switch (row) {
    case kRowSize: return m_nUnitSize;
    case kRowThick: return m_nUnitThick;
    case kRowSquare: return m_nUnitSquare;
    case kRowCut: return m_nUnitCut;
    default: return -1;
    }
}

int CParam6FormatModel::RowDigits(int row) const
{
    switch (row) {
    case kRowSize: return m_nDigitSize;
    case kRowThick: return m_nDigitThick;
    case kRowSquare: return m_nDigitSquare;
    case kRowCut: return m_nDigitCut;
    default: return 0;
    }
}

// Only areas use the square unit names; lengths of cuts, like sizes and thickness, take theirs
// from kDataSize.
std::string CParam6FormatModel::RowUnit(int row) const
{
    return GetUnitStr(m_nUnits, RowUnitIndex(row), row == kRowSquare ? kDataSquare : kDataSize);
}

std::vector<std::string> CParam6FormatModel::UnitChoices(int row) const
{
    // Sizes and thickness must offer equally many units, since ChooseUnit stores one position for
    // both.
    const int count = row == kRowSize || row == kRowThick ? 2 : 3;
    std::vector<std::string> names;
    const int kind = row == kRowSquare ? kDataSquare : kDataSize;
    for (int u = 0; u < count; ++u) names.push_back(GetUnitStr(m_nUnits, u, kind));
    return names;
}

void CParam6FormatModel::ChooseUnit(int pos)
{
    // The limit follows the selected row: position 2 is taken for areas and cuts but ignored for
    // sizes and thickness.
    if (pos < 0 || pos >= static_cast<int>(UnitChoices(m_nRow).size())) return;
    switch (m_nRow) {
    case kRowSize:
    case kRowThick: m_nUnitSize = m_nUnitThick = pos; break;
    case kRowSquare: m_nUnitSquare = pos; break;
    case kRowCut: m_nUnitCut = pos; break;
    default: break;
    }
}

bool CParam6FormatModel::SetDigits(const std::string& text)
{
    // Exactly one character is accepted, so "" and "03" are refused, while "7" passes here and
    // fails against kDigitsMax. The cast keeps isdigit defined for characters with a negative char
    // value.
    if (text.size() != 1 || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    const int digits = text[0] - '0';
    if (digits > kDigitsMax) return false;
    switch (m_nRow) {
    case kRowSize: m_nDigitSize = digits; break;
    case kRowThick: m_nDigitThick = digits; break;
    case kRowSquare: m_nDigitSquare = digits; break;
    case kRowCut: m_nDigitCut = digits; break;
    default: return false;
    }
    return true;
}

void CParam6Model::Fill(const CDataBase& db) { FillFromPairs(kPairs, *this, db); }

// The writer of the parameter file keeps each text within its field.
void CParam6Model::CopyBack(CDataBase& db) const { CopyBackPairs(kPairs, *this, db); }

void CParam6Model::SelectUnits(int pos)
{
    // Choosing the system already set leaves m_bUnitsChanged as it was; a position outside 0 to
    // kUnitsInch changes nothing.
    if (pos < 0 || pos > kUnitsInch) return;
    if (pos != m_nUnits) {
        m_nUnits = pos;
        m_bUnitsChanged = 1;
    }
}

// The system and length unit come from the page, not the block, so that the dialog opens with a
// choice not yet copied back.
CParam6FormatModel CParam6Model::FormatValues(const CDataBase& db) const
{
    CParam6FormatModel f;
    f.m_nUnits = m_nUnits;
    f.m_nUnitSize = m_nUnitSize;
    f.m_nDigitSize = db.m_nDigitSize;
    f.m_nUnitThick = db.m_nUnitThick;
    f.m_nDigitThick = db.m_nDigitThick;
    f.m_nUnitSquare = db.m_nUnitSquare;
    f.m_nDigitSquare = db.m_nDigitSquare;
    f.m_nUnitCut = db.m_nUnitCut;
    f.m_nDigitCut = db.m_nDigitCut;
    return f;
}

// The length unit waits in the page while the thickness unit goes into the block at once, so the
// two can differ in the block until CopyBack. The system is not taken back, and the changed flag
// is set even when the values are equal.
void CParam6Model::TakeFormat(const CParam6FormatModel& f, CDataBase& db)
{
    m_nUnitSize = f.m_nUnitSize;
    db.m_nDigitSize = f.m_nDigitSize;
    db.m_nUnitThick = f.m_nUnitThick;
    db.m_nDigitThick = f.m_nDigitThick;
    db.m_nUnitSquare = f.m_nUnitSquare;
    db.m_nDigitSquare = f.m_nDigitSquare;
    db.m_nUnitCut = f.m_nUnitCut;
    db.m_nDigitCut = f.m_nDigitCut;
    m_bUnitsChanged = 1;
}

bool CParam6Model::Apply(CDataBase& db) const
{
    CopyBack(db);
    return db.WriteParam() == 1;
}
