/*
 * Builds order lines, parts, stock areas, settings and hand-made strips, so that an engine test
 * spells out only the numbers it checks. MakeEngine joins parts and areas into an engine that is
 * ready to nest. RowStrip and ColumnStrip read their sizes from such an engine's parts, so the
 * parts must be loaded first; a test then puts the strip in m_layouts and commits it with
 * PlaceStrips.
 */
#pragma once
// Small builders shared by the engine tests.
#include <vector>

#include "CNestingEngine.h"

inline CDtl MakePart(float length, float width, bool rotate, int line = 0)
{
    CDtl d;
    d.InitMember(line, length, width, rotate ? 1 : 0, 1);
    return d;
}

inline COrder MakeLine(float length, float width, int fibre, int remain)
{
    COrder o;
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_fThick = 16;
    o.m_byFibre = static_cast<uint8_t>(fibre);
    o.m_nAmount = static_cast<int16_t>(remain);
    o.m_nAmRemain = remain;
    return o;
}

// A fresh area of a sheet (plan -1, uncut).
inline CStockItem FreshArea(float length, float width, float x = 0, float y = 0, int index = 0)
{
    return CStockItem(length, width, x, y, index, -1, 0, 0, 0);
}

inline CStockItem PlanArea(float length, float width, float x, float y, int plan, int commit = 1)
{
    return CStockItem(length, width, x, y, 0, plan, 0, commit, 0);
}

inline CNestSettings Kerf(float k, int direct = 0)
{
    CNestSettings s;
    s.fWidCut = k;
    s.nNestDirect = direct;
    return s;
}

// An engine with the given parts and areas, a budget of one fresh sheet.
inline CNestingEngine MakeEngine(const CNestSettings& s, std::vector<CDtl> parts,
                                 std::vector<CStockItem> areas)
{
    CNestingEngine e(s);
    e.m_parts = std::move(parts);
    // Filling m_parts directly bypasses AddOrderLine, so the count is set by hand.
    e.m_nParts = static_cast<int>(e.m_parts.size());
    e.SetAreas(std::move(areas));
    e.m_nSheetBudget = 1;
    // Needs the parts in place; with none free the smallest sizes would stay at 12000.
    e.CalcMinPartSize();
    return e;
}

// Parts lie end to end along the length, unturned, each followed by a kerf: two of 400 x 300 with
// k = 4 give 808 x 304.
inline CNestLayout RowStrip(std::vector<int> ids, const CNestingEngine& e, float k)
{
    CNestLayout l;
    l.m_nOrientation = 1;
    float R = 0, T = 0;
    for (int id : ids) {
        const CDtl& p = e.m_parts[static_cast<size_t>(id)];
        l.AddPart(id, p.m_fLength, p.m_fWidth);
        R += p.m_fLength + k;
        T = std::max(T, p.m_fWidth + k);
    }
    l.m_fLength = R;
    l.m_fWidth = T;
    l.m_fThickness = T;
    return l;
}

// Parts stack across the width instead: the same two give 404 x 608, and the thickness is the
// length side, 404.
inline CNestLayout ColumnStrip(std::vector<int> ids, const CNestingEngine& e, float k)
{
    CNestLayout l;
    l.m_nOrientation = 2;
    float R = 0, T = 0;
    for (int id : ids) {
        const CDtl& p = e.m_parts[static_cast<size_t>(id)];
        l.AddPart(id, p.m_fLength, p.m_fWidth);
        R += p.m_fWidth + k;
        T = std::max(T, p.m_fLength + k);
    }
    l.m_fLength = T;
    l.m_fWidth = R;
    l.m_fThickness = T;
    return l;
}
