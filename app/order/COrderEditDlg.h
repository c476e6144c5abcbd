#pragma once
// "Order Editing": the part lines of the current order, grouped by article,
// with the multiplicity of each article and of the order. The dialog shows
// COrderEditModel, which holds the rules; it edits the lines in place through
// the host. Cancel puts the order back as it was when the dialog opened.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "COrderEditModel.h"
#include "CPartLineDialog.h"

namespace Ui {
class COrderEditDlg;
}
class CVornakApp;

class COrderEditDlg : public CPartLineDialog {
    Q_OBJECT
public:
    explicit COrderEditDlg(IOrderEditHost& host, QWidget* parent = nullptr);
    ~COrderEditDlg() override;

    // IDOK (the model holds the articles and the multiplicity to store) or
    // IDCANCEL (lines, plans and clipboard are as they were).
    int DoModal();

    COrderEditModel& Model() { return m_model; }

    std::string m_strOrderName;
    int m_nArticleAmount = 1;
    int m_bSortPartsDesc = 0;
    int m_bSortArticlesDesc = 0;

    // The neighbouring editors, reached through these when they are set:
    // the catalogue sheet at a page (returns IDOK or IDCANCEL), the
    // add-article procedure and the edges of parts dialog.
    std::function<int(int page)> m_editCatalogue;
    std::function<void()> m_addArticle;
    std::function<void()> m_editEdges;

public slots:
    void accept() override;

private:
    void OnInitDialog();
    void SetUpColumns();
    void EnableEditing(bool enable);
    void FillArticleList();
    void FillPartList();
    void SetPartRow(int row, int line);
    void SelectArticleRow(int row);
    std::string CurrentArticle() const;
    std::vector<int> GetSelectedLines() const;

    void OnAdd() override;
    void OnDelete() override;
    void OnAddArticle();
    void OnEdges() override;
    void OnChangeMultiplicity(int value);
    void OnItemchangedArticles();
    void OnItemchangedParts() override;
    void OnColumnclickParts(int column) override;
    void OnColumnclickArticles(int column);
    void EditCatalogue(int page) override;

    std::unique_ptr<Ui::COrderEditDlg> m_ui;
    COrderEditModel m_model;
};

// The Edit Order command on the application's current order: runs the
// dialog; on OK stores the order (and its plans when their line references
// were renumbered) and marks it current and opened; on Cancel the order is
// as it was. `openPlans` gives the plan copies of open plan windows.
int EditCurrentOrder(CVornakApp& app, QWidget* parent = nullptr,
                     std::function<std::vector<CCart*>()> openPlans = {});
