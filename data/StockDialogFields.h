#pragma once
// The fields that the "Add Sheets" and "Add Rests" dialogs share: the
// material box filled from the catalogue, and the size fields bound with
// their unit captions and lengths from the parameter block.
class CUnitField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace StockDialogFields {
// The non-blank catalogue materials, sorted by name, letter case ignored.
void FillMaterials(QComboBox* box);
// The "..." button beside the material box: the material catalogue in picking
// mode; after OK the box is filled again with its first material chosen, and
// the buttons that need a material are enabled once there is one.
void AddMaterialFromCatalogue(QComboBox* box, QPushButton* add, QPushButton* remove);
// Binds length, width (the size unit) and thickness (the thickness unit).
void BindSizes(QLabel* length, QLabel* width, QLabel* thick, QLineEdit* editLength, QLineEdit* editWidth,
               QLineEdit* editThick, CUnitField& lengthField, CUnitField& widthField, CUnitField& thickField);
}  // namespace StockDialogFields
