#pragma once
// "Add from Articles": the saved articles with their parts ("Basic list:")
// and the parts moved out of them ("Selection:"), both check-box trees.
// Writes no file; the article editor takes the selection's lines after OK.
#include <QDialog>
#include <memory>

#include "CAddFromArticlesModel.h"

namespace Ui {
class CAddFromArticlesDlg;
}

class CAddFromArticlesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddFromArticlesDlg(QWidget* parent = nullptr);
    ~CAddFromArticlesDlg() override;
    int DoModal();
    CAddFromArticlesModel& Model() { return m_model; }

private:
    void MoveChecked(bool toSelection);
    void ShowTrees();

    CAddFromArticlesModel m_model;
    std::unique_ptr<Ui::CAddFromArticlesDlg> m_ui;
};
