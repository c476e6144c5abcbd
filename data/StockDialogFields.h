#pragma once
// The fields that the "Add Sheets" and "Add Rests" dialogs share: the
// material box filled from the catalogue, and the size fields with their
// unit captions and lengths from the parameter block.
class QComboBox;
class QLabel;
class QLineEdit;

namespace StockDialogFields {
// The non-blank catalogue materials, sorted by name, letter case ignored.
void FillMaterials(QComboBox* box);
// ", " and the unit name appended to the labels; the edits limited to the
// digits of the chosen precision.
void SetUpSizes(QLabel* length, QLabel* width, QLabel* thick, QLineEdit* editLength, QLineEdit* editWidth,
                QLineEdit* editThick);
// The characters selected in a refused length or width, and thickness.
int LengthChars();
int ThickChars();
}  // namespace StockDialogFields
