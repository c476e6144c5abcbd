#pragma once
// The cutting values of one material, as a value: what the route, the plan
// measures, the nesting and the printed cutting plans need of the material a
// plan is cut from, without loading it into the parameter block first.
// Members are named as in the material record, so CopyCuttingValues moves
// them between the two.
#include <cstdint>

struct CCuttingValues {
    float m_fDistBorderTop = 0;  // edge trims
    float m_fDistBorderBottom = 0;
    float m_fDistBorderLeft = 0;
    float m_fDistBorderRight = 0;
    float m_fWidCut = 0;         // saw kerf
    int32_t m_bDifMin = 0;       // minimum difference of part dimensions
    float m_fDifMin = 0;
    int32_t m_bWidCutMin = 0;    // minimum distance between saws
    float m_fWidCutMin = 0;
    int32_t m_nNestDirect = 2;   // 0 X, 1 Y, 2 combined
    int32_t m_bThroughCut = 0;
    int32_t m_bCutMax = 0;       // maximum length of a cut
    float m_fCutMax = 0;
    // Not the material's but the system's: the edges of rests are trimmed too.
    int32_t m_bCutEdgeWaste = 0;

    // Whether the route of a plan trims its edges: always on a whole sheet,
    // on a rest only when rests are trimmed too.
    bool Trims(bool onRest) const { return !onRest || m_bCutEdgeWaste != 0; }
};
