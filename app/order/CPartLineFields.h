#pragma once
// The part-line fields of the article and the order editor (number, name,
// length, width, thickness, quantity, fibre, the four edges and, in the order
// editor, the material) and the part list beside them. Both forms name these
// widgets alike; this shows a line in them, reads an entry from them and
// focuses a field that was refused, so the two editors handle them in one way.
#include <array>
#include <vector>

#include "COrderLineFields.h"
#include "CUnitField.h"

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class CListCtrlSort;

class CPartLineFields {
public:
    // Finds the fields in `form`; the material box is optional.
    explicit CPartLineFields(QDialog* form);

    // Binds the number fields to the unit settings; the quantity field takes
    // `quantityChars` characters (0: as many as its form gives).
    void Bind(const KUnitSettings& units, int quantityChars);
    // The material, part name and edging boxes from the catalogues, sorted
    // by name; "- no edge -" stays first in the edging boxes.
    void FillCombos();
    // The held sizes, in the format of the part list.
    void ShowSizes();
    void Load(const COrder& line);
    // False, with the field selected and the user told, when a number field
    // does not hold a number.
    bool Read(COrderEditFields& fields);
    void Clear();
    // Focuses a refused field with its text selected.
    void Focus(OrderEditField field);
    // Focuses the number field with its first `count` characters selected
    // (all of them for -1), ready for the next line.
    void SelectNumber(int count = -1);
    void SetNumberEnabled(bool on);
    void SetNumber(const std::string& number);

    const std::array<QComboBox*, 4>& EdgeBoxes() const { return m_edges; }
    QLineEdit* LengthEdit() const { return m_length.Edit(); }
    QLineEdit* WidthEdit() const { return m_width.Edit(); }
    QComboBox* FibreBox() const { return m_fibre; }

    // The lines behind the selected rows of a part list (each row's data is
    // its line index).
    static std::vector<int> SelectedLines(const CListCtrlSort* list);
    // Enter adds or changes, whichever field has the focus: `add` is the
    // default button and the dialog's own buttons are not.
    static void MakeDefault(QPushButton* add, QDialogButtonBox* buttons);

private:
    QLineEdit* m_number;
    QComboBox* m_name;
    QComboBox* m_material;  // null in a form without one
    QComboBox* m_fibre;
    std::array<QComboBox*, 4> m_edges;
    QLabel* m_lengthLabel;
    QLabel* m_widthLabel;
    QLabel* m_thickLabel;
    QLineEdit* m_lengthEdit;
    QLineEdit* m_widthEdit;
    QLineEdit* m_thickEdit;
    QLineEdit* m_quantityEdit;
    CUnitField m_length, m_width, m_thick, m_quantity;
    // The sizes as read or loaded; shown again after every change.
    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;
};
