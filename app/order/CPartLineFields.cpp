/*
 * Moves a part line between the form's widgets and COrderEditFields: Load shows a line, Read
 * collects an entry, Focus leads back to a refused field. Load, Read and Clear also keep the three
 * sizes as floats, and ShowSizes writes the edits from these, not from their text. Bind must come
 * before Read, which parses numbers through the CUnitField objects made there. FillCombos must
 * come before Load, which looks up edges among the entries.
 */
#include "CPartLineFields.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "CDataBase.h"
#include "CListCtrlSort.h"
#include "COrderEditCatalogue.h"
#include "COrderEditModel.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class T>
T* Field(QDialog* form, const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

// The edges stand in the order top, bottom, left, right. Load and Read pair m_edges[i] with
// edges[i] of the fields, so another order here would swap the sides of lines.
CPartLineFields::CPartLineFields(QDialog* form)
    : m_number(Field<QLineEdit>(form, "editNumber")),
      m_name(Field<QComboBox>(form, "comboName")),
      m_material(Field<QComboBox>(form, "comboMaterial")),
      m_fibre(Field<QComboBox>(form, "comboFibre")),
      m_edges{Field<QComboBox>(form, "comboEdgeTop"), Field<QComboBox>(form, "comboEdgeBottom"),
              Field<QComboBox>(form, "comboEdgeLeft"), Field<QComboBox>(form, "comboEdgeRight")},
      m_lengthLabel(Field<QLabel>(form, "labelLength")),
      m_widthLabel(Field<QLabel>(form, "labelWidth")),
      m_thickLabel(Field<QLabel>(form, "labelThick")),
      m_lengthEdit(Field<QLineEdit>(form, "editLength")),
      m_widthEdit(Field<QLineEdit>(form, "editWidth")),
      m_thickEdit(Field<QLineEdit>(form, "editThick")),
      m_quantityEdit(Field<QLineEdit>(form, "editQuantity"))
{
}

void CPartLineFields::Bind(const KUnitSettings& units, int quantityChars)
{
    m_length = CUnitField(m_lengthLabel, m_lengthEdit, units, UnitKind::Size);
    m_width = CUnitField(m_widthLabel, m_widthEdit, units, UnitKind::Size);
    m_thick = CUnitField(m_thickLabel, m_thickEdit, units, UnitKind::Thick);
    m_quantity = CUnitField(m_quantityEdit, quantityChars);
    // Entries are catalogue names: the whole name shows and is accepted.
    if (m_material) m_material->lineEdit()->setMaxLength(static_cast<int>(CMaterial::kNameMax));
    // lineEdit() is null for a combo box that is not editable, so the form must make the name box
    // editable, and the material box too if it has one.
    m_name->lineEdit()->setMaxLength(static_cast<int>(COrderEditModel::kMaxNameBytes));
}

void CPartLineFields::FillCombos()
{
    if (m_material) {
        m_material->clear();
        std::vector<COrderCatalogueEntry> materials = OrderEditCatalogue::Materials();
        OrderEditCatalogue::SortByName(materials);
        for (const COrderCatalogueEntry& m : materials) m_material->addItem(Q(m.name), m.index);
        m_material->setCurrentIndex(materials.empty() ? -1 : 0);
    }
    m_name->clear();
    std::vector<std::string> names = OrderEditCatalogue::PartNames();
    OrderEditCatalogue::SortByName(names);
    for (const std::string& n : names) m_name->addItem(Q(n));
    // Adding to an empty box makes its first entry current; -1 undoes that, so no name is
    // preselected.
    m_name->setCurrentIndex(-1);
    // Every edging entry carries its catalogue index, so entries are never
    // found by position.
    std::vector<COrderCatalogueEntry> edges = OrderEditCatalogue::Edges();
    OrderEditCatalogue::SortByName(edges);
    for (QComboBox* box : m_edges) {
        box->clear();
        // The -1 stored here is the value Read returns for a side without an edge, and the one
        // Load finds again with findData.
        box->addItem(Q(LoadStr(StrId::NoEdge)), -1);
        for (const COrderCatalogueEntry& e : edges) box->addItem(Q(e.name), e.index);
        box->setCurrentIndex(0);
    }
}

void CPartLineFields::ShowSizes()
{
    // The settings are fetched on each call, so the text follows what pDB holds now.
    const KUnitSettings units = UnitSettings(*pDB);
    m_lengthEdit->setText(Q(LengthText(m_fLength, UnitKind::Size, units)));
    m_widthEdit->setText(Q(LengthText(m_fWidth, UnitKind::Size, units)));
    m_thickEdit->setText(Q(LengthText(m_fThick, UnitKind::Thick, units)));
}

void CPartLineFields::Load(const COrder& line)
{
    const COrderEditFields f = OrderLineFields::FieldsOf(line);
    m_number->setText(Q(f.number));
    m_name->setCurrentText(Q(f.name));
    m_quantityEdit->setText(QString::number(f.quantity));
    // The held sizes must be set before ShowSizes, or it would print those of the previous line.
    m_fLength = f.length;
    m_fWidth = f.width;
    m_fThick = f.thick;
    ShowSizes();
    m_fibre->setCurrentIndex(f.fibre);
    if (m_material) m_material->setCurrentText(Q(f.material));
    for (size_t side = 0; side < 4; ++side) {
        // An index no longer in the catalogue shows as no edge.
        const int at = m_edges[side]->findData(f.edges[side]);
        // Row 0 carries -1, so after this fallback a Read gives -1 for the side, not the index the
        // line had.
        m_edges[side]->setCurrentIndex(at < 0 ? 0 : at);
    }
}

bool CPartLineFields::Read(COrderEditFields& f)
{
    // The chain stops at the first field that fails, so just one is reported. The held sizes
    // change only after all four have parsed: with a good length and a bad width, m_fLength keeps
    // its old value. On false the caller must not use `f`, which may be partly filled.
    if (!m_length.Read(&f.length) || !m_width.Read(&f.width) || !m_thick.Read(&f.thick) ||
        !m_quantity.ReadInt(&f.quantity))
        return false;
    f.number = m_number->text().trimmed().toStdString();
    f.name = m_name->currentText().trimmed().toStdString();
    // Without a material box, f.material keeps what the caller put there. Unlike number and name,
    // the material is not trimmed.
    if (m_material) f.material = m_material->currentText().toStdString();
    // currentIndex() is -1 when nothing is chosen, which counts as fibre 0.
    f.fibre = std::max(0, m_fibre->currentIndex());
    for (size_t side = 0; side < 4; ++side) f.edges[side] = m_edges[side]->currentData().toInt();
    m_fLength = f.length;
    m_fWidth = f.width;
    m_fThick = f.thick;
    return true;
}

// Material and edges are not reset, so they carry over to the next entry.
void CPartLineFields::Clear()
{
    m_number->clear();
    m_name->setCurrentText({});
    m_quantityEdit->setText("0");
    m_fLength = m_fWidth = m_fThick = 0;
    m_fibre->setCurrentIndex(0);
    ShowSizes();
}

void CPartLineFields::Focus(OrderEditField field)
{
    QLineEdit* edit = nullptr;
    switch (field) {
    case OrderEditField::Number: edit = m_number; break;
    case OrderEditField::Length: m_length.Select(); return;
    case OrderEditField::Width: m_width.Select(); return;
    case OrderEditField::Thick: m_thick.Select(); return;
    case OrderEditField::Quantity: m_quantity.Select(); return;
    case OrderEditField::Material:
        if (!m_material) return;
        edit = m_material->lineEdit();
        break;
    case OrderEditField::None: return;
    }
    // Number and Material are the cases that break out of the switch, each with `edit` set; None
    // and a form without a material box have returned already.
    edit->setFocus();
    edit->selectAll();
}

void CPartLineFields::SelectNumber(int count)
{
    m_number->setFocus();
    // With count 2 and the text "A12", "A1" is selected, so typing replaces that part and keeps
    // the "2".
    if (count < 0)
        m_number->selectAll();
    else
        m_number->setSelection(0, count);
}

void CPartLineFields::SetNumberEnabled(bool on) { m_number->setEnabled(on); }

void CPartLineFields::SetNumber(const std::string& number) { m_number->setText(Q(number)); }

std::vector<int> CPartLineFields::SelectedLines(const CListCtrlSort* list)
{
    std::vector<uint16_t> rows;
    list->GetIndexSel(&rows);
    std::vector<int> lines;
    // A row's position in the list need not equal its line index, so the index is taken from the
    // row's data. The result keeps the order of the rows and may not ascend by line.
    for (uint16_t row : rows) lines.push_back(list->GetIndexData(row));
    return lines;
}

void CPartLineFields::MakeDefault(QPushButton* add, QDialogButtonBox* buttons)
{
    add->setDefault(true);
    // In a QDialog, an auto-default button takes over Enter while it has the focus. Switching that
    // off for the box's buttons leaves Enter to `add`.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
}
