#pragma once
// "Add Article - Step 1": the material of all parts of the added article.
#include <QDialog>
#include <memory>

#include "CAddArticleModel.h"

namespace Ui {
class CAddArticleStep1Dlg;
}

class CAddArticleStep1Dlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddArticleStep1Dlg(CAddArticleModel& model, QWidget* parent = nullptr);
    ~CAddArticleStep1Dlg() override;
    // IDOK with the model's material set, or IDCANCEL.
    int DoModal();

public slots:
    void accept() override;

private:
    CAddArticleModel& m_model;
    std::unique_ptr<Ui::CAddArticleStep1Dlg> m_ui;
};
