#pragma once
// "Enter Name": a new name for an article whose name the order already uses.
// OK closes only for a name of at most 32 characters.
#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class CEnterNameDlg;
}

class CEnterNameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxChars = 32;
    explicit CEnterNameDlg(QWidget* parent = nullptr);
    ~CEnterNameDlg() override;

    int DoModal();
    std::string m_strName;  // the proposal before, the confirmed name after IDOK

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::CEnterNameDlg> m_ui;
};
