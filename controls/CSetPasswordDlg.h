#pragma once
// "Password": the new database password, typed twice and masked. OK is
// refused while the two entries differ; two empty entries mean no password.
#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class CSetPasswordDlg;
}
class QLineEdit;

class CSetPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSetPasswordDlg(QWidget* parent = nullptr);
    ~CSetPasswordDlg() override;

    // Runs the dialog with both fields empty: IDOK (m_strPasswordFirst is the
    // new password) or IDCANCEL.
    int DoModal();

    std::string m_strPasswordFirst;
    std::string m_strPasswordSecond;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::CSetPasswordDlg> m_ui;
};
