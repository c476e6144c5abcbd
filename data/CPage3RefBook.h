#pragma once
// The "Names of Parts" page of the Catalogues sheet: the part names offered
// when parts are entered. OK and Apply write the part-name file, Cancel
// reads it again.
#include <memory>

#include "CCataloguePage.h"
#include "CEdgePageModel.h"

namespace Ui {
class CPage3RefBook;
}

class CPage3RefBook : public CCataloguePage {
    Q_OBJECT
public:
    CPage3RefBook();
    ~CPage3RefBook() override;

private:
    std::unique_ptr<Ui::CPage3RefBook> ui;
    CNamePageModel m_model;
};
