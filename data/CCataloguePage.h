#pragma once
// What the three pages of the Catalogues sheet share: a name field kept in
// step with a one-column list of names, the enabling of Delete (never in the
// picking mode) and of Properties, Add and Delete through the page's model
// with the rows after them, and OK, Apply and Cancel handed to the model.
#include <string>
#include <vector>

#include "CPropertyPage.h"

class CListCtrlSort;
class ICatalogueNamesModel;
class QLineEdit;
class QPushButton;

class CCataloguePage : public CPropertyPage {
    Q_OBJECT
public:
    using CPropertyPage::CPropertyPage;

    int m_nMode = 0;  // 1: opened from another dialog's "..." button; no deleting
    std::string m_strName;

    // Opening: the list's column titled with the page's caption string, the
    // model's rows, the first selected, the focus in the list.
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnApply() override;

protected:
    // The page's widgets and model (which must outlive the page's use of
    // it); `properties` may be null. `captionId` titles the list's column.
    void Bind(QLineEdit* name, CListCtrlSort* list, QPushButton* add, QPushButton* remove, QPushButton* properties,
              ICatalogueNamesModel& model, int captionId);
    std::vector<std::string> Rows() const;
    std::string SelectedName() const;
    // Selection change: the field shows the selected name, the buttons follow.
    void OnItemchangedList();
    // Typing: the first row of the same name (letter case ignored) is selected.
    void OnChangeName(const QString& text);
private:
    // Appends a row for an added name, scrolls it into view and selects it,
    // and the field's text too.
    void AppendRow(const std::string& name);
    // After a Delete: the row goes, the one at its place is selected.
    void RemoveRow(int row);
    int CurrentRow() const;
    void OnAdd();
    void OnDelete();

    ICatalogueNamesModel* m_model = nullptr;
    int m_nCaptionId = 0;
    QLineEdit* m_editName = nullptr;
    CListCtrlSort* m_list = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnProperties = nullptr;
};
