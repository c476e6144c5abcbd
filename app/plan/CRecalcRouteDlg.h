#pragma once
// The recalculate-route dialog: asked before the route of a plan that has
// rests is computed again, whether the rests are computed again too or
// deleted.
#include <QDialog>
#include <memory>

#include "CRecalcRoute.h"

namespace Ui {
class CRecalcRouteDlg;
}

class CRecalcRouteDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRecalcRouteDlg(QWidget* parent = nullptr);
    ~CRecalcRouteDlg() override;

    // IDOK or IDCANCEL; on IDOK m_data.m_nChoice holds the choice.
    int DoModal();
    CRecalcRoute m_data;

private:
    void OnInitDialog();
    void DoDataExchange(bool save);

    std::unique_ptr<Ui::CRecalcRouteDlg> ui;
};
