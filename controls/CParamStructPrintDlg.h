#pragma once
// "Data output": what a printed nesting plan shows (nine tick boxes) and
// where part numbers, names and dimensions go (1-based places, 0 none). The
// caller sets the members before DoModal and reads them after IDOK.
#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class CParamStructPrintDlg;
}

class CParamStructPrintDlg : public QDialog {
    Q_OBJECT
public:
    explicit CParamStructPrintDlg(QWidget* parent = nullptr);
    ~CParamStructPrintDlg() override;

    uint8_t m_nNumberPos = 0;
    uint8_t m_nSizePos = 0;
    uint8_t m_nNamePos = 0;
    int m_bEdges = 0;
    int m_bMaterial = 0;
    int m_bNames = 0;
    int m_bNumbers = 0;
    int m_bScale = 0;
    int m_bSizes = 0;
    int m_bSheetSizes = 0;
    int m_bFiber = 0;
    int m_bRests = 0;

    int DoModal();

private:
    void OnOK();
    std::unique_ptr<Ui::CParamStructPrintDlg> ui;
};
