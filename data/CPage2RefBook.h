#pragma once
// The "Edging Material" page of the Catalogues sheet: adds, deletes (blanks)
// and opens the properties of the edging materials. OK and Apply write the
// edging file, Cancel reads it again.
#include <memory>

#include "CCataloguePage.h"
#include "CEdgePageModel.h"

namespace Ui {
class CPage2RefBook;
}

class CPage2RefBook : public CCataloguePage {
    Q_OBJECT
public:
    CPage2RefBook();
    ~CPage2RefBook() override;

private:
    void OnProperties();

    std::unique_ptr<Ui::CPage2RefBook> ui;
    CEdgePageModel m_model;
};
