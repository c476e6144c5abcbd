#pragma once
// The "Material" page of the Catalogues sheet: adds, deletes (blanks) and
// opens the properties of the catalogue's materials. Edits the catalogue of
// the database object in place; OK and Apply write the file, Cancel reads it
// again.
#include <memory>
#include <string>
#include <vector>

#include "CMaterialPageModel.h"
#include "CPropertyPage.h"

namespace Ui {
class CPage1RefBook;
}

class CPage1RefBook : public CPropertyPage {
    Q_OBJECT
public:
    CPage1RefBook();
    ~CPage1RefBook() override;

    int m_nMode = 0;
    std::vector<CMaterial> m_arMaterial;  // the non-blank materials when the page opened
    std::string m_strName;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnApply() override;

private:
    void OnAdd();
    void OnDelete();
    void OnProperties();
    void OnItemchangedList();
    void OnChangeName(const QString& text);
    void OnColumnclickList();
    std::vector<std::string> Rows() const;
    std::string SelectedName() const;

    std::unique_ptr<Ui::CPage1RefBook> ui;
    CMaterialPageModel m_model;
};
