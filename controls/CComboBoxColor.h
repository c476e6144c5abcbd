#pragma once
// A combo box for choosing a colour: each row shows a swatch and the colour's
// name; the last row, "Advanced...", drawn filled, stands for choosing
// another colour, which the owner handles.
#include <QComboBox>

#include "CColorList.h"

class CComboBoxColor : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBoxColor(QWidget* parent = nullptr);

    void AddColor(uint32_t colour, const char* name = nullptr);
    uint32_t GetCurColor() const { return m_colors.CurColorOfRow(currentIndex()); }
    void SetCurColor(uint32_t colour) { setCurrentIndex(m_colors.RowForColor(colour)); }
    uint32_t GetColor(int row) const { return m_colors.GetColor(row); }
    int FindColor(uint32_t colour) const { return m_colors.FindColor(colour); }
    std::string GetColorName(uint32_t colour) const { return m_colors.GetColorName(colour); }

private:
    void Refill();
    CColorList m_colors;
};
