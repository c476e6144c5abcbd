#pragma once
// "New Order": choose the order to work on (a listed one, a new name or no
// order) and mark orders for deletion. Shows CNewOrderModel; changes no file.
#include <QDialog>
#include <memory>
#include <optional>

#include "CNewOrderModel.h"

namespace Ui {
class CNewOrderDlg;
}
class CVornakApp;

class CNewOrderDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNewOrderDlg(QWidget* parent = nullptr);
    ~CNewOrderDlg() override;

    // IDOK (the model's name, information and deletion list are the choice)
    // or IDCANCEL.
    int DoModal();

    // The five order arrays, the two fields and the deletion list.
    CNewOrderModel m_model;
    // This workstation's current order, whose row is selected at start
    // (the name field's text on entry when left empty).
    std::string m_strCurrentOrder;

public slots:
    void accept() override;

private:
    void OnInitDialog();
    void FillList();
    void SetRowState(int row, int k);
    void ShowFields();
    void SelectOrder(const std::string& name);
    void OnDelete();
    void OnItemchangedList();
    void OnColumnclickList(int column);
    void OnDblclkList(int row);

    std::unique_ptr<Ui::CNewOrderDlg> m_ui;
    bool m_bFilling = false;
};

// The New Order command: lists the orders of the database folder, runs the
// dialog and, after OK, closes the previous order's mark, deletes the marked
// orders and makes the chosen order current. The result tells whether the
// chosen order is a new one (the command then opens the order editor).
// nullopt after Cancel.
std::optional<NewOrderResult> ChooseNewOrder(CVornakApp& app, QWidget* parent = nullptr);
