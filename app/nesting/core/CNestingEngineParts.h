#pragma once
// Internal to the engine's strategies: a read-only view of the parts taken at
// the start of a call, and the best proposal found so far.
#include <algorithm>
#include <utility>
#include <vector>

#include "CNestingEngine.h"

struct CNestingEngine::PartCache {
    int n = 0;
    std::vector<float> len, wid;
    std::vector<char> rot, free;
    // First index after the run of parts equal to part i in both sizes and the
    // turn flag. Equal neighbours behave alike in every test, so a scan that
    // rejects one may pass over the rest of its run.
    std::vector<int> runEnd;
    std::vector<int> nextFree;  // first free index at or after i (n: none)
    std::vector<int> freeList;  // the free parts in index order
    std::vector<char> placed;   // 1 for the parts not free (a strategy's working copy starts so)
    // Smallest running size of any free part along x (rows) and y (columns):
    // once the room left is below it no further member can fit.
    float minX = 1e30f, minY = 1e30f;

    explicit PartCache(const std::vector<CDtl>& parts)
        : n(static_cast<int>(parts.size())), len(parts.size()), wid(parts.size()),
          rot(parts.size()), free(parts.size()), runEnd(parts.size()), nextFree(parts.size() + 1)
    {
        for (int i = 0; i < n; ++i) {
            const CDtl& p = parts[static_cast<size_t>(i)];
            len[i] = p.m_fLength;
            wid[i] = p.m_fWidth;
            rot[i] = p.m_bRotate ? 1 : 0;
            free[i] = p.m_bFree ? 1 : 0;
            if (!free[i]) continue;
            minX = std::min(minX, rot[i] ? std::min(len[i], wid[i]) : len[i]);
            minY = std::min(minY, rot[i] ? std::min(len[i], wid[i]) : wid[i]);
        }
        nextFree[n] = n;
        for (int i = n - 1; i >= 0; --i) {
            runEnd[i] = (i + 1 < n && Same(i, i + 1)) ? runEnd[i + 1] : i + 1;
            nextFree[i] = free[i] ? i : nextFree[i + 1];
        }
        placed.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            if (free[i]) freeList.push_back(i);
            placed[static_cast<size_t>(i)] = free[i] ? 0 : 1;
        }
    }
    bool Same(int i, int j) const
    {
        return len[i] == len[j] && wid[i] == wid[j] && rot[i] == rot[j];
    }
};

// The free parts by ascending length, by ascending width and by ascending
// length x width, for searches whose tests are monotone in one size, and the
// smallest sizes (as the parts lie or turned) that answer whether any free
// part fits an area. Not usable (a NaN size): the searches then look at every
// free part, and every area counts as fitting.
struct CNestingEngine::SizeOrder {
    std::vector<int> byLen, byWid, byArea;
    std::vector<float> area;  // length x width of each part
    std::vector<std::pair<float, float>> frontier;
    bool usable = true;
    // Without orders: the smallest sizes only.
    explicit SizeOrder(const CNestingEngine& e, bool withOrders = true);
    // Whether some free part fits into length x width (kerf k added).
    bool AnyFits(float L, float W, float k) const;
};

// Skips runs of equal-sized areas: true when this area repeats the last one
// examined in the same loop.
struct CNestingEngine::SizeRun {
    bool have = false;
    float L = 0, W = 0;
    bool Repeats(const CStockItem& a)
    {
        if (have && a.m_fLength == L && a.m_fWidth == W) return true;
        have = true;
        L = a.m_fLength;
        W = a.m_fWidth;
        return false;
    }
};

struct CNestingEngine::Proposal {
    std::vector<Strip> strips;
    float ratio = 0;  // combination: used area share
    float fill = 0;   // single strip: running fill V
    int area = -1;
};
