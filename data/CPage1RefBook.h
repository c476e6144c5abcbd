#pragma once
// The "Material" page of the Catalogues sheet: adds, deletes (blanks) and
// opens the properties of the catalogue's materials. Edits the catalogue of
// the database object in place; OK and Apply write the file, Cancel reads it
// again.
#include <memory>

#include "CCataloguePage.h"
#include "CMaterialPageModel.h"

namespace Ui {
class CPage1RefBook;
}

class CPage1RefBook : public CCataloguePage {
    Q_OBJECT
public:
    CPage1RefBook();
    ~CPage1RefBook() override;

private:
    void OnProperties();

    std::unique_ptr<Ui::CPage1RefBook> ui;
    CMaterialPageModel m_model;
};
