/*
 * Fills the material box from the catalogue and binds the size fields of a stock form.
 * AddMaterialFromCatalogue uses FillMaterials again after the catalogue dialog; the global pDB
 * supplies both the materials and the units.
 */
#include "StockDialogFields.h"

#include <QComboBox>
#include <QPushButton>
#include <algorithm>

#include "CDataBase.h"
#include "CUnitField.h"
#include "KPlatform.h"
#include "UnitSettings.h"

namespace StockDialogFields {
void FillMaterials(QComboBox* box)
{
    QStringList names;
    CMaterial m;
    for (int i = 0; pDB->GetData(i, &m); ++i)
        if (!m.m_strName.empty()) names << QString::fromStdString(m.m_strName);
    // Sorting and the skipped blanks break the link between box position and catalogue index:
    // records "oak", "", "Birch" put "Birch" at position 0, though it is record 2.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    box->clear();
    box->addItems(names);
}

void AddMaterialFromCatalogue(QComboBox* box, QPushButton* add, QPushButton* remove)
{
    if (pDB->EditRef(0, 1) == IDCANCEL) return;
    FillMaterials(box);
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    if (box->count() > 0) {
        remove->setEnabled(true);
        add->setEnabled(true);
    }
}

void BindSizes(QLabel* length, QLabel* width, QLabel* thick, QLineEdit* editLength, QLineEdit* editWidth,
               QLineEdit* editThick, CUnitField& lengthField, CUnitField& widthField, CUnitField& thickField)
{
    // The units are read once, so all three fields start from the same settings.
    const KUnitSettings units = UnitSettings(*pDB);
    lengthField = CUnitField(length, editLength, units, UnitKind::Size);
    widthField = CUnitField(width, editWidth, units, UnitKind::Size);
    thickField = CUnitField(thick, editThick, units, UnitKind::Thick);
}
}  // namespace StockDialogFields
