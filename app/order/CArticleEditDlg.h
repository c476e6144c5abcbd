#pragma once
// "Article Editing": the part lines of one saved article, with a preview of
// the current part and "Add from..." to copy lines of other articles. Shows
// CArticleEditModel, which holds the article's own copy of its lines.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CArticleEditModel.h"
#include "CPartLineFields.h"

namespace Ui {
class CArticleEditDlg;
}
class CVornakApp;

class CArticleEditDlg : public QDialog {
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

    void OnAdd();
    void OnDelete();
    void OnEdges();
    void OnAddFrom();
    void OnItemchangedParts();
    void OnColumnclickParts(int column);
    void EditCatalogue(int page);

    std::unique_ptr<Ui::CArticleEditDlg> m_ui;
    std::unique_ptr<CPartLineFields> m_fields;
    CArticleEditModel m_model;
    const CVornakApp* m_app = nullptr;
    bool m_bFilling = false;
};
