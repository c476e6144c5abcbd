#pragma once
// The clipboard of parts taken off nesting plans: one order-line index per
// part copy. Valid only for the lines of the current order; the users append
// to m_arIndex and count m_nCount themselves.
#include <cstdint>
#include <vector>

class RClip {
public:
    RClip() = default;
    RClip(const RClip&) = default;
    RClip& operator=(const RClip&) = default;
    virtual ~RClip() = default;

    void ClearClip()
    {
        m_nCount = 0;
        m_arIndex.clear();
    }

    int m_nCount = 0;
    std::vector<uint16_t> m_arIndex;  // index of each part's line in the current order
};
