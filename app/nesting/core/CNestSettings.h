#pragma once
// The cutting values and options the nesting engine and its group runner read:
// the group material's cutting values and a snapshot of the system's options,
// so the engine never reads the parameter block while it works.
#include <cstdint>

#include "CCuttingValues.h"

class CDataBase;

// The part of the parameter block a nesting run reads, copied once at its
// start so that the run never reads or writes the database's block while it
// works. The cutting values carry the block's names, so a material's values
// load into it as they load into the block (CopyCuttingValues); as cutting
// values it is the group material's.
struct CNestBlock : CCuttingValues {
    int32_t m_bNestQuick = 0;
    int32_t m_bAmountCart = 0;
    int32_t m_bWasteNest = 0;
    int32_t m_bWasteNestPrior = 0;
    int32_t m_nUnits = 0;
    int32_t m_nUnitSize = 0;
    int32_t m_nUnitSquare = 0;

    static CNestBlock FromDataBase(const CDataBase& db);
};

struct CNestSettings {
    float fWidCut = 0;           // saw kerf
    int nNestDirect = 0;         // initial cut direction: 0 X, 1 Y, 2 combined
    bool bDifMin = false;        // minimum difference of part dimensions
    float fDifMin = 0;
    bool bCutMax = false;        // maximum length of a cut
    float fCutMax = 0;
    bool bWidCutMin = false;     // minimum distance between saws
    float fWidCutMin = 0;
    float fDistBorderTop = 0;    // edge trims
    float fDistBorderBottom = 0;
    float fDistBorderLeft = 0;
    float fDistBorderRight = 0;
    bool bCutEdgeWaste = false;  // trim the edges of rests too
    bool bThroughCut = false;
    bool bNestQuick = false;     // fast nesting
    bool bWasteNest = false;     // nest on free rests too
    bool bWasteNestPrior = false;  // rests before whole sheets
    int nUnits = 0;              // 0 metric, 1 inch
    int nUnitSize = 0;           // length unit within the system

    static CNestSettings FromBlock(const CNestBlock& block);
    // Writes the one option a run may change (fast nesting) back to the block.
    void StoreFastNesting(CDataBase* db) const;
};

// Offset at which offered stock begins on its sheet: the trim less half a kerf,
// so the first part, placed half a kerf in, lies exactly on the trim line. The
// engine's sheet-edge test uses the same value.
inline float NestEdgeOffset(float trim, float kerf)
{
    return trim - kerf / 2.0f;
}
