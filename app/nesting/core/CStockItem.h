#pragma once
// One free area of a sheet or rest: what the engine may still fill.

class CStockItem {
public:
    CStockItem() = default;
    CStockItem(float length, float width, float x, float y, int index, int plan, int rest,
               int commit = 0, float cutLength = 0)
        : m_fLength(length), m_fWidth(width), m_fX(x), m_fY(y), m_nIndex(index),
          m_nPlan(plan), m_nRest(rest), m_nCommit(commit), m_fCutLength(cutLength) {}
    virtual ~CStockItem() = default;
    CStockItem(const CStockItem&) = default;
    CStockItem& operator=(const CStockItem&) = default;

    float m_fLength = 0;     // usable length (x extent)
    float m_fWidth = 0;      // usable width (y extent)
    float m_fX = 0;          // corner of smallest x and y on the sheet
    float m_fY = 0;
    int m_nIndex = 0;        // catalogue index of the sheet or rest
    int m_nPlan = -1;        // plan number; -1 while the stock is fresh
    int m_nRest = 0;         // rest number for a rest, 0 for a sheet
    int m_nCommit = 0;       // commit that cut the area off; 0 = uncut
    float m_fCutLength = 0;  // carried cut length (maximum-cut-length option only)

    void SetArea(float length, float width, float x, float y, int plan, int index)
    {
        m_fLength = length;
        m_fWidth = width;
        m_fX = x;
        m_fY = y;
        m_nPlan = plan;
        m_nIndex = index;
    }
    void GetDimensions(float* length, float* width) const
    {
        *length = m_fLength;
        *width = m_fWidth;
    }
    void GetPlace(float* x, float* y, int* plan, int* index) const
    {
        *x = m_fX;
        *y = m_fY;
        *plan = m_nPlan;
        *index = m_nIndex;
    }
};
