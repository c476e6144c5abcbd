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

namespace Ui {
class CArticleEditDlg;
}
class QComboBox;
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
    void FillCombos();
    void ShowSizes();
    void FillPartList(const std::vector<std::string>& selectNumbers = {});
    std::vector<int> GetSelectedLines() const;
    void LoadLine(int line);
    bool ReadFields(COrderEditFields& fields);
    void Focus(OrderEditField field);
    void InvalidatePreview();
    std::vector<QComboBox*> EdgeBoxes() const;

    void OnAdd();
    void OnDelete();
    void OnEdges();
    void OnAddFrom();
    void OnItemchangedParts();
    void OnColumnclickParts(int column);
    void EditCatalogue(int page);

    std::unique_ptr<Ui::CArticleEditDlg> m_ui;
    CArticleEditModel m_model;
    const CVornakApp* m_app = nullptr;
    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;
    bool m_bFilling = false;
};
