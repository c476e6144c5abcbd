#pragma once
// "Status of Order": the order's part lines by article, filtered to all, not
// nested or nested lines, with the quantities of the selected line and the
// order totals; "Advanced..." opens CStatusOrderAdvDlg. Only reads.
#include <QDialog>
#include <memory>

#include "CStatusOrderModel.h"

namespace Ui {
class CStatusOrderDlg;
class CStatusOrderAdvDlg;
}
class CVornakApp;
class QTreeWidgetItem;

class CStatusOrderDlg : public QDialog {
    Q_OBJECT
public:
    CStatusOrderDlg(CVornakApp& app, QWidget* parent = nullptr);
    ~CStatusOrderDlg() override;

    // IDCANCEL: the dialog only closes.
    int DoModal();

    CStatusOrderModel m_model;

private:
    void OnInitDialog();
    void FillTree();
    void ShowFields();
    void OnSelchangeShow(int show);
    void OnSelchangedTree();
    void OnItemexpandedTree();
    void OnAdvanced();
    int GetSelectedLine() const;

    CVornakApp& m_app;
    std::unique_ptr<Ui::CStatusOrderDlg> m_ui;
    bool m_bFilling = false;
};

class CStatusOrderAdvDlg : public QDialog {
    Q_OBJECT
public:
    CStatusOrderAdvDlg(CVornakApp& app, QWidget* parent = nullptr);
    ~CStatusOrderAdvDlg() override;
    int DoModal();

    CStatusOrderAdvModel m_model;

private:
    void OnInitDialog();

    CVornakApp& m_app;
    std::unique_ptr<Ui::CStatusOrderAdvDlg> m_ui;
};

// The Status of Order command.
void ShowOrderStatus(CVornakApp& app, QWidget* parent = nullptr);
