#pragma once
// "Change Properties": which properties a change of several order lines
// takes over. The caller presets the seven flags; the boxes of Quantity,
// Thickness, Edges and Fiber preset on, and Material preset off, cannot be
// changed by the user.
#include <QDialog>
#include <memory>

namespace Ui {
class CChangePropDlg;
}

class CChangePropDlg : public QDialog {
    Q_OBJECT
public:
    explicit CChangePropDlg(QWidget* parent = nullptr);
    ~CChangePropDlg() override;

    // IDOK with the flags as ticked, or IDCANCEL.
    int DoModal();

    int m_bLength = 0;
    int m_bWidth = 0;
    int m_bThickness = 0;
    int m_bQuantity = 0;
    int m_bFiber = 0;
    int m_bMaterial = 0;
    int m_bEdges = 0;

private:
    void OnInitDialog();
    std::unique_ptr<Ui::CChangePropDlg> m_ui;
};
