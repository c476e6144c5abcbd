#include "StockDialogFields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "CDataBase.h"
#include "korvbzf.h"

namespace StockDialogFields {
void FillMaterials(QComboBox* box)
{
    QStringList names;
    CMaterial m;
    for (int i = 0; pDB->GetData(i, &m); ++i)
        if (!m.m_strName.empty()) names << QString::fromStdString(m.m_strName);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    box->clear();
    box->addItems(names);
}

void SetUpSizes(QLabel* length, QLabel* width, QLabel* thick, QLineEdit* editLength, QLineEdit* editWidth,
                QLineEdit* editThick)
{
    const QString size = QString::fromStdString(", " + GetUnitStr(pDB->m_nUnits, pDB->m_nUnitSize, kDataSize));
    length->setText(length->text() + size);
    width->setText(width->text() + size);
    thick->setText(thick->text() +
                   QString::fromStdString(", " + GetUnitStr(pDB->m_nUnits, pDB->m_nUnitThick, kDataThick)));
    editLength->setMaxLength(LengthChars());
    editWidth->setMaxLength(LengthChars());
    editThick->setMaxLength(ThickChars());
}

int LengthChars() { return pDB->m_nDigitSize + 6; }
int ThickChars() { return pDB->m_nDigitThick + 3; }
}  // namespace StockDialogFields
