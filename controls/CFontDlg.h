#pragma once
// "Font Size": the six font sizes of printed plans and documents, in
// millimetres (m_nUnit 0) or inches. The caller sets the members before
// DoModal and reads them after IDOK.
#include <QDialog>
#include <memory>

class QLineEdit;
class QSpinBox;
namespace Ui {
class CFontDlg;
}

class CFontDlg : public QDialog {
    Q_OBJECT
public:
    explicit CFontDlg(QWidget* parent = nullptr);
    ~CFontDlg() override;

    int m_nUnit = 0;
    float m_fSymbCartHeader = 0;
    float m_fSymbDetNumb = 0;
    float m_fSymbDetSizes = 0;
    float m_fSymbDocHeader = 0;
    float m_fSymbDocText = 0;
    float m_fSymbTableHeader = 0;

    int DoModal();

private:
    struct Field {
        QLineEdit* edit;
        QSpinBox* spin;
        float* value;
    };
    void OnInitDialog();
    void OnOK();
    std::unique_ptr<Ui::CFontDlg> ui;
    // In the order of OK's checks.
    Field m_fields[6];
};
