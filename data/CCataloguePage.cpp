/*
 * Keeps a name field, a one-column list and the buttons of a catalogue page in step. The list
 * widget itself holds the current names: Rows reads them back for the model when a name is added
 * and for the search while typing. Selection changes flow from the list to the field through
 * OnItemchangedList, and typing flows the other way through OnChangeName. Adding and deleting ask
 * the model first and touch the list only if it agrees. Bind must run before any other method,
 * since they use its pointers unchecked.
 */
#include "CCataloguePage.h"

#include <QHeaderView>

#include <QLineEdit>
#include <QPushButton>

#include "CListCtrlSort.h"
#include "CMaterialPageModel.h"
#include "ICatalogueNamesModel.h"
#include "KPlatform.h"
#include "Records.h"

void CCataloguePage::Bind(QLineEdit* name, CListCtrlSort* list, QPushButton* add, QPushButton* remove,
                          QPushButton* properties, ICatalogueNamesModel& model, int captionId)
{
    m_model = &model;
    m_nCaptionId = captionId;
    m_editName = name;
    m_list = list;
    m_btnDelete = remove;
    m_btnProperties = properties;
    connect(m_list, &CListCtrlSort::ItemChanged, this, [this] { OnItemchangedList(); });
    connect(m_list, &CListCtrlSort::ColumnClicked, this, [this] { m_list->SortListStr(0); });
    // textEdited fires for the user's typing but not for setText, so OnItemchangedList can fill
    // the field without starting a new search.
    connect(m_editName, &QLineEdit::textEdited, this, [this](const QString& t) { OnChangeName(t); });
    // Enter in the name field adds the name, as its button does.
    connect(m_editName, &QLineEdit::returnPressed, add, &QPushButton::click);
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
}

bool CCataloguePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const std::vector<std::string> rows = m_model->Load();
    m_editName->setMaxLength(static_cast<int>(CMaterial::kNameMax));
    if (m_nMode == 1) m_btnDelete->setEnabled(false);
    m_list->SetSingleSelection(true);
    m_list->InsertColumn(0, QString::fromStdString(LoadStr(m_nCaptionId)), CListCtrlSort::FmtLeft, m_list->UsableWidth());
    // The one column fills the list whatever width the page had when it was
    // first filled (a page not shown yet has not been laid out).
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                             CListCtrlSort::ExHeaderDragDrop);
    for (size_t i = 0; i < rows.size(); ++i)
        m_list->InsertItem(static_cast<int>(i), QString::fromStdString(rows[i]));
    m_list->SetCurSel(0, true);
    // Called directly so that the field and buttons are also right for an empty list: with no
    // current row the field is cleared and Delete and Properties are disabled.
    OnItemchangedList();
    m_list->setFocus();
    return true;
}

void CCataloguePage::OnAdd()
{
    // The new row selected and the typed text too, so that the next name
    // typed replaces it instead of running on from it.
    const std::string name = m_model->Add(m_editName->text().toStdString(), Rows());
    // An empty result means nothing was added. Otherwise the row shows the name the model
    // returned, not the text as typed.
    if (!name.empty()) AppendRow(name);
}

void CCataloguePage::OnDelete()
{
    // The row is noted before the model is asked, because RemoveRow needs the position the name
    // had.
    const int row = CurrentRow();
    if (m_model->Delete(SelectedName())) RemoveRow(row);
}

bool CCataloguePage::OnApply()
{
    m_model->Apply();
    return CPropertyPage::OnApply();
}

void CCataloguePage::OnOK() { m_model->Apply(); }

void CCataloguePage::OnCancel() { m_model->Cancel(); }

// Names come in the order shown, so an index in the result is also a list row, even after sorting;
// OnChangeName relies on this.
std::vector<std::string> CCataloguePage::Rows() const
{
    std::vector<std::string> rows;
    for (int r = 0; r < m_list->GetItemCount(); ++r) rows.push_back(m_list->GetItemText(r, 0).toStdString());
    return rows;
}

int CCataloguePage::CurrentRow() const { return m_list->GetCurSel(); }

std::string CCataloguePage::SelectedName() const
{
    const int row = m_list->GetCurSel();
    // No selection gives an empty name, so callers need no check of their own before reading the
    // list.
    return row < 0 ? std::string() : m_list->GetItemText(row, 0).toStdString();
}

void CCataloguePage::OnItemchangedList()
{
    const int row = m_list->GetCurSel();
    m_strName = SelectedName();
    m_editName->setText(QString::fromStdString(m_strName));
    if (m_btnProperties) m_btnProperties->setEnabled(row >= 0);
    m_btnDelete->setEnabled(row >= 0 && m_nMode != 1);
}

void CCataloguePage::OnChangeName(const QString& text)
{
    const std::vector<std::string> rows = Rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        // With rows "Oak" and "Pine", typing "pine" matches row 1. Without a match the loop ends
        // and the old selection stays.
        if (CMaterialPageModel::SameName(rows[r], text.toStdString())) {
            m_list->EnsureVisible(static_cast<int>(r));
            // The old selection is cleared first, so that the matching row is selected afresh even
            // if it was the current one.
            m_list->SetCurSel(-1, false);
            m_list->SetCurSel(static_cast<int>(r), true);
            break;
        }
    }
    // Refilling the field on a selection change would disturb the user's typing position, so the
    // cursor is put at the end with nothing selected.
    m_editName->end(false);
}

void CCataloguePage::AppendRow(const std::string& name)
{
    const int row = m_list->InsertItem(m_list->GetItemCount(), QString::fromStdString(name));
    m_list->EnsureVisible(row);
    m_list->SetCurSel(-1, false);
    m_list->SetCurSel(row, true);
    // Comes after the row is selected, because the selection handler rewrites the field and that
    // would drop the text selection.
    m_editName->selectAll();
    m_editName->setFocus();
    SetModified(true);
}

void CCataloguePage::RemoveRow(int row)
{
    m_list->DeleteItem(row);
    m_strName.clear();
    m_list->SetCurSel(-1, false);
    // The next name has moved up into the deleted place: after deleting row 2 of 5, the former row
    // 3 is now row 2 and gets selected.
    m_list->SetCurSel(row, true);
    OnItemchangedList();
    SetModified(true);
}
