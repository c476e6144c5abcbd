#pragma once
// One proposed strip: a row of parts along x (orientation 1) or a column of
// parts along y (orientation 2).
#include <cstddef>
#include <vector>

#include "Records.h"

// The entries of a strip: room for `kCapacity` parts read and written by
// index like an array, every entry not yet written reading as an empty part.
// Storage is taken only for the entries written, so a strip costs as much
// as the parts it holds.
class CNestLayoutParts {
public:
    static constexpr size_t kCapacity = 300;

    CDtl& operator[](size_t i)
    {
        if (i >= m_items.size()) m_items.resize(i + 1);
        return m_items[i];
    }
    const CDtl& operator[](size_t i) const
    {
        static const CDtl kEmpty;
        return i < m_items.size() ? m_items[i] : kEmpty;
    }
    static constexpr size_t size() { return kCapacity; }

private:
    std::vector<CDtl> m_items;
};

class CNestLayout {
public:
    static constexpr int kMaxParts = static_cast<int>(CNestLayoutParts::kCapacity);

    CNestLayout() = default;
    virtual ~CNestLayout() = default;
    CNestLayout(const CNestLayout&) = default;
    CNestLayout& operator=(const CNestLayout&) = default;

    float m_fLength = 0;  // extent along x, cut widths included
    float m_fWidth = 0;   // extent along y, cut widths included
    int m_nParts = 0;     // entries used in m_parts
    // Entry k: m_nId = index into the engine's parts; sizes as the part lies.
    CNestLayoutParts m_parts;
    int m_nOrientation = 1;    // 1 row along x, 2 column along y
    float m_fThickness = 0;    // own extent across the running direction, before widening

    // Appends an entry; false when the strip is full.
    bool AddPart(int part, float length, float width)
    {
        if (m_nParts >= kMaxParts) return false;
        CDtl& d = m_parts[static_cast<size_t>(m_nParts++)];
        d.m_nId = part;
        d.m_fLength = length;
        d.m_fWidth = width;
        return true;
    }
};
