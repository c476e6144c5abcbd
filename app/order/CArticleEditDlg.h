#pragma once
// "Article Editing": the part lines of one saved article, with a preview of
// the current part and "Add from..." to copy lines of other articles. Shows
// CArticleEditModel, which holds the article's own copy of its lines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CArticleEditModel.h"
#include "CPartLineDialog.h"

namespace Ui {
class CArticleEditDlg;
}
class CVornakApp;

class CArticleEditDlg : public CPartLineDialog {
    Q_OBJECT
public:
    CArticleEditDlg(const std::string& article, std::vector<COrder> lines, QWidget* parent = nullptr);
    ~CArticleEditDlg() override;

    // IDOK (the model's lines are what to store) or IDCANCEL.
    int DoModal();
    CArticleEditModel& Model() { return m_model; }
    void SetApp(const CVornakApp* app);

    // The neighbouring dialogs, replaceable by tests: the catalogue sheet at a
    // page, the add-from-articles dialog (its lines, or nullopt on Cancel) and
    // the edges of parts dialog on the article's lines.
    std::function<int(int page)> m_editCatalogue;
    std::function<bool(std::vector<COrder>& lines)> m_addFrom;
    std::function<void()> m_editEdges;

public slots:
    void accept() override;

private:
    void OnInitDialog();
    void FillPartList(const std::vector<std::string>& selectNumbers = {});
    std::vector<int> GetSelectedLines() const;
    void InvalidatePreview();

    void OnAdd() override;
    void OnDelete() override;
    void OnEdges() override;
    void OnAddFrom();
    void OnItemchangedParts() override;
    void OnColumnclickParts(int column) override;
    void EditCatalogue(int page) override;

    std::unique_ptr<Ui::CArticleEditDlg> m_ui;
    CArticleEditModel m_model;
    const CVornakApp* m_app = nullptr;
};
