#pragma once
// The small popup list of edging materials beside the add-article wizard:
// one click picks an entry, Escape leaves.
#include <QDialog>
#include <memory>

namespace Ui {
class CEdgeChooseDlg;
}

class CEdgeChooseDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEdgeChooseDlg(QWidget* parent = nullptr);
    ~CEdgeChooseDlg() override;
    // IDOK with m_nEdge set, or IDCANCEL.
    int DoModal();
    int m_nEdge = -1;

protected:
    virtual void FillList();
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CEdgeChooseDlg> m_ui;
};
