#pragma once
// "Enter Password": asks for the database password, masked, at most 50
// characters. It does not know the stored password; the caller checks what
// was typed.
#include <QDialog>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class CPasswordDlg;
}

class CPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPasswordDlg(QWidget* parent = nullptr);
    ~CPasswordDlg() override;

    // Runs the dialog: IDOK (m_strPassword holds the entry) or IDCANCEL.
    int DoModal();
    // One question for the start-up check: the entry, or nothing on Cancel.
    static std::optional<std::string> Ask(QWidget* parent);

    std::string m_strPassword;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CPasswordDlg> m_ui;
};
