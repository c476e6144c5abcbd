#pragma once
// "Add Article - Step 2": a replacement for each edging material that the
// added article uses. "<Back" ends the dialog with kBack.
#include <QDialog>
#include <functional>
#include <memory>

#include "CAddArticleModel.h"

namespace Ui {
class CAddArticleStep2Dlg;
}

class CAddArticleStep2Dlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBack = 100;
    explicit CAddArticleStep2Dlg(CAddArticleModel& model, QWidget* parent = nullptr);
    ~CAddArticleStep2Dlg() override;
    // IDOK, IDCANCEL or kBack.
    int DoModal();
    // Picks an edging material (the popup list); -1 when left. Tests replace it.
    std::function<int(QWidget* parent)> m_chooseEdge;

private:
    void OnChange();
    void FillList();

    CAddArticleModel& m_model;
    std::unique_ptr<Ui::CAddArticleStep2Dlg> m_ui;
};
