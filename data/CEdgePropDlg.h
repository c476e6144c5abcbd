#pragma once
// "Edging Material Properties": the cutting allowance and the price of one
// edging material. The caller sets the members, runs DoModal and, after
// IDOK, reads the two numbers back; only "Set as Default" stores anything
// by itself (the default allowance, in the parameter file).
#include <QDialog>
#include <memory>
#include <string>

#include "CUnitField.h"

namespace Ui {
class CEdgePropDlg;
}

class CEdgePropDlg : public QDialog {
    Q_OBJECT
public:
    explicit CEdgePropDlg(QWidget* parent = nullptr);
    ~CEdgePropDlg() override;

    float m_fAllowance = 0;
    float m_fCost = 0;
    std::string m_strAllowanceCaption;
    std::string m_strName;

    int DoModal();

private:
    void OnInitDialog();
    // false when a field is not a number (its message shown, field focused).
    bool UpdateData(bool save);
    void OnSetDefault();
    void OnOK();

    std::unique_ptr<Ui::CEdgePropDlg> ui;
    // The text is the value: the allowance's arrows follow every change of it.
    CUnitField m_allowance, m_cost;
};
