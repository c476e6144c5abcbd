#pragma once
// "Export": which report to export and whether to open the workbook after.
#include <QDialog>
#include <memory>

class QComboBox;

namespace Ui {
class CExportDlg;
}

class CExportDlg : public QDialog {
    Q_OBJECT
public:
    explicit CExportDlg(QWidget* parent = nullptr);
    ~CExportDlg() override;

    // IDOK (m_nReport and m_bOpenFile hold the choice) or IDCANCEL.
    int DoModal();

    int m_nReport = 0;        // 0 Nesting Plan Specifications, 1 nested parts, 2 list of plans
    bool m_bOpenFile = false; // "Open file after data exported"
    QComboBox* m_comboReport = nullptr;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::CExportDlg> m_ui;
};
