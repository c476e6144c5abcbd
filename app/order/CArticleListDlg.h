#pragma once
// "Article": the saved articles with their additional information; the user
// picks one, types the name of a new one, or deletes article files (at once,
// also when the dialog is then cancelled). Shows CArticleListModel.
#include <QDialog>
#include <memory>
#include <string>

#include "CArticleListModel.h"

namespace Ui {
class CArticleListDlg;
}
class CVornakApp;

class CArticleListDlg : public QDialog {
    Q_OBJECT
public:
    explicit CArticleListDlg(QWidget* parent = nullptr);
    ~CArticleListDlg() override;

    int DoModal();

    CArticleListModel m_model;
    int& m_bAddToOrder = m_model.m_bAddToOrder;
    std::string m_strName;  // after IDOK: trimmed, may be empty (nothing chosen)
    std::string m_strInfo;

public slots:
    void accept() override;

private:
    void OnInitDialog();
    void FillList();
    void OnDelete();
    void OnItemchangedList();
    void OnColumnclickList(int column);

    std::unique_ptr<Ui::CArticleListDlg> m_ui;
    bool m_bFilling = false;
};

// The Articles command and the order editor's "Add Article...": runs the
// article list. With `forAdding` false the chosen or newly named article is
// edited in the article editor and stored after its OK; with `forAdding`
// true the chosen article's lines are put into `app.m_articleParts` (left
// empty, after message 227, for an article without lines). IDOK or IDCANCEL.
int RunArticleList(CVornakApp& app, bool forAdding, QWidget* parent = nullptr);
