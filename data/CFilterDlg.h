#pragma once
// "Filter": edits a copy of a stock dialog's filter (fibre, dimensions,
// thickness). The owner copies its settings in, runs DoModal and, unless
// the result is IDCANCEL, copies them back.
#include <QDialog>
#include <memory>

#include "CStockFilter.h"
#include "CUnitField.h"

namespace Ui {
class CFilterDlg;
}

class CFilterDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFilterDlg(QWidget* parent = nullptr);
    ~CFilterDlg() override;

    int m_nFibre = 0;
    float m_fLengthOver = 0;
    float m_fWidthOver = 0;
    float m_fThick = 0;
    int m_bByFibre = 0;
    int m_bByDimension = 0;
    int m_bByThick = 0;

    void SetFilter(const CStockFilter& filter);
    CStockFilter Filter() const;

    int DoModal();

private:
    void OnInitDialog();
    bool UpdateData(bool save);
    void EnableFields();
    void OnOK();

    std::unique_ptr<Ui::CFilterDlg> ui;
    CUnitField m_length, m_width, m_thick;
};
