#pragma once
// The rows of the colour combo box without its window: colours with their
// names, the "Advanced..." row always last (it stands for choosing another
// colour, which the owner handles), and the names of colours that have none
// of their own.
#include <cstdint>
#include <string>
#include <vector>

class CColorList {
public:
    static constexpr uint32_t kAdvanced = 0x0FFFFFFF;  // GetCurColor of the "Advanced..." row

    CColorList();

    // Inserts a colour before "Advanced..."; an empty name is GetColorName's.
    void AddColor(uint32_t colour, const std::string& name = {});
    int Count() const { return static_cast<int>(m_arColor.size()); }
    // Rows shown: none before the first colour is added, then every entry.
    int RowCount() const { return Count() > 1 ? Count() : 0; }
    uint32_t GetColor(int row) const;
    const std::string& GetName(int row) const { return m_arColorName[static_cast<size_t>(row)]; }
    bool IsAdvancedRow(int row) const { return row == Count() - 1; }
    // The row whose colour is `colour`, "Advanced..." not counted; -1 none.
    int FindColor(uint32_t colour) const;
    // The row SetCurColor selects: the first equal entry, "Advanced..." (0)
    // included; row 0 when none is.
    int RowForColor(uint32_t colour) const;
    // The value GetCurColor gives for a selected row (-1: none selected).
    uint32_t CurColorOfRow(int row) const;

    // A row's name when the colour is listed; else White, Black, "Gray d%"
    // for greys, or "rgb(r,g,b)". Colours are 0x00BBGGRR.
    std::string GetColorName(uint32_t colour) const;

private:
    std::vector<uint32_t> m_arColor;
    std::vector<std::string> m_arColorName;
};
