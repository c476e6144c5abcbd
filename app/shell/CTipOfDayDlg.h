#pragma once
// "Tip of the Day": one tip at a time from the tips file, with the choice
// of showing the tips at start-up. The tips and their position are the
// window-free CTipOfDay's; constructing the dialog reads the next tip, so the
// position advances at every start whether the dialog is shown or not.
#include <QDialog>
#include <memory>

#include "CTipOfDay.h"

namespace Ui {
class CTipOfDayDlg;
}

class CTipOfDayDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTipOfDayDlg(QWidget* parent = nullptr, const std::string& tipsFile = "tips.txt");
    ~CTipOfDayDlg() override;

    int DoModal();
    bool ShowAtStartup() const { return m_tips.m_bStartup; }
    const CTipOfDay& Tips() const { return m_tips; }

    void OnNextTip();

private:
    void OnOK();
    void UpdateData();

    CTipOfDay m_tips;
    std::unique_ptr<Ui::CTipOfDayDlg> ui;
};
