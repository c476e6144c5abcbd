/*
 * Checks and adjusts the cutting values of a material record that the caller owns. One table pairs
 * each field with its range and message; RangeOf hands out single ranges from it, and CheckRanges
 * walks it and reads the numbers through Value. SetDefault is the one step here that touches the
 * database.
 */
#include "CMaterialPropsModel.h"

#include "CDataBase.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitField.h"

// The rows must stay in the order of the enum: CheckRanges stops at the first field past `last`,
// so a row out of order could end the walk early and leave later checks undone.
const CMaterialPropsModel::Range CMaterialPropsModel::kRanges[kFieldCount] = {
    {kTop, {0.0f, 30.0f, false, StrId::MsgBadEdgeDistance}},
    {kBottom, {0.0f, 30.0f, false, StrId::MsgBadEdgeDistance}},
    {kLeft, {0.0f, 30.0f, false, StrId::MsgBadEdgeDistance}},
    {kRight, {0.0f, 30.0f, false, StrId::MsgBadEdgeDistance}},
    {kWidCut, {0.0f, 15.0f, false, StrId::MsgBadCutWidth}},
    {kCutMax, {0.0f, 12000.0f, false, StrId::MsgBadCutMax}},
    {kWidCutMin, {0.0f, 12000.0f, false, StrId::MsgBadSawDistance}},
    {kDifMin, {0.0f, 15.0f, false, StrId::MsgBadSizeDifference}},
};

const UnitRange& CMaterialPropsModel::RangeOf(Field field)
{
    for (const Range& r : kRanges)
        if (r.field == field) return r.range;
    // The function returns a reference, so the fallback has to outlive the call.
    static const UnitRange none{};
    return none;
}

float CMaterialPropsModel::Value(const CMaterial& m, Field field)
{
    switch (field) {
    case kTop: return m.m_fDistBorderTop;
    case kBottom: return m.m_fDistBorderBottom;
    case kLeft: return m.m_fDistBorderLeft;
    case kRight: return m.m_fDistBorderRight;
    case kWidCut: return m.m_fWidCut;
    case kCutMax: return m.m_fCutMax;
    case kWidCutMin: return m.m_fWidCutMin;
    case kDifMin: return m.m_fDifMin;
    default: return 0;
    }
}

CMaterialPropsModel::Field CMaterialPropsModel::CheckRanges(const CMaterial& m, int* messageId, Field last)
{
    for (const Range& r : kRanges) {
        // With `last` at kWidCut the four trims and the cut width are checked, and the loop ends
        // at kCutMax.
        if (r.field > last) break;
        if (!r.range.Holds(Value(m, r.field))) {
            if (messageId) *messageId = r.range.messageId;
            return r.field;
        }
    }
    return kNone;
}

bool CMaterialPropsModel::TrimsEqual(const CMaterial& m)
{
    return m.m_fDistBorderTop == m.m_fDistBorderBottom && m.m_fDistBorderTop == m.m_fDistBorderLeft &&
           m.m_fDistBorderTop == m.m_fDistBorderRight;
}

void CMaterialPropsModel::CopyLeftToAll(CMaterial& m, float left)
{
    m.m_fDistBorderTop = m.m_fDistBorderBottom = m.m_fDistBorderLeft = m.m_fDistBorderRight = left;
}

void CMaterialPropsModel::ApplyDirection(CMaterial& m, int direction)
{
    m.m_nNestDirect = direction;
    // Only the switch is cleared. The distance itself stays in the record, and CheckRanges still
    // tests it.
    if (!WidCutMinAvailable(direction)) m.m_bWidCutMin = 0;
}

void CMaterialPropsModel::SetDefault(const CMaterial& m, CDataBase& db)
{
    // The parameter block must hold the new values before it is written.
    CopyCuttingValues(m, db);
    db.WriteParam();
}
