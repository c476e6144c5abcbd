/*
 * Keeps colours and their names in two parallel vectors whose last entry is the "Advanced..." row,
 * stored with colour 0. Lookups therefore differ in whether they count that entry, and insertions
 * go in front of it. The two vectors must grow together, since a row indexes both.
 */
#include "CColorList.h"
#include "RcrStringIds.h"

#include <cstdio>

#include "KPlatform.h"


CColorList::CColorList() : m_arColor{0}, m_arColorName{LoadStr(StrId::Advanced)} {}

void CColorList::AddColor(uint32_t colour, const std::string& name)
{
    const std::string shown = name.empty() ? GetColorName(colour) : name;
    // The constructor's entry keeps the size at 1 or more, so this cannot wrap. With three entries
    // the new colour takes index 2 and "Advanced..." moves to 3.
    const auto at = static_cast<long>(m_arColor.size() - 1);
    m_arColor.insert(m_arColor.begin() + at, colour);
    m_arColorName.insert(m_arColorName.begin() + at, shown);
}

uint32_t CColorList::GetColor(int row) const
{
    if (row < 0 || row >= RowCount()) return 0;
    return m_arColor[static_cast<size_t>(row)];
}

int CColorList::FindColor(uint32_t colour) const
{
    // Stops short of the last entry, or black, which is 0, would be found as "Advanced...".
    for (int i = 0; i + 1 < Count(); ++i)
        if (m_arColor[static_cast<size_t>(i)] == colour) return i;
    return -1;
}

int CColorList::RowForColor(uint32_t colour) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_arColor[static_cast<size_t>(i)] == colour) return i;
    return 0;
}

uint32_t CColorList::CurColorOfRow(int row) const
{
    if (row < 0 || row >= RowCount()) return 0;
    return IsAdvancedRow(row) ? kAdvanced : m_arColor[static_cast<size_t>(row)];
}

std::string CColorList::GetColorName(uint32_t colour) const
{
    const int listed = FindColor(colour);
    if (listed >= 0) return m_arColorName[static_cast<size_t>(listed)];
    const int red = static_cast<int>(colour & 0xFF);
    const int green = static_cast<int>((colour >> 8) & 0xFF);
    const int blue = static_cast<int>((colour >> 16) & 0xFF);
    char buffer[64];
    if (red == green && green == blue) {
        // The percentage is darkness: 128 gives 100 - 50, so 50%. Values up to 10 give 97 or more
        // and are called black; only 255 gives 0, white.
        const int d = 100 - static_cast<int>(red / 255.0 * 100);
        if (d > 96) return LoadStr(StrId::Black);
        if (d == 0) return LoadStr(StrId::White);
        std::snprintf(buffer, sizeof buffer, " %d%%", d);
        return LoadStr(StrId::Gray) + buffer;
    }
    std::snprintf(buffer, sizeof buffer, "rgb(%d,%d,%d)", red, green, blue);
    return buffer;
}
