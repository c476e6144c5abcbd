#pragma once
// "Create Folder": the name of a new sub-folder of m_strFolder. OK refuses a
// name with a character a folder name cannot hold; an empty name passes and
// the caller ignores it.
#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class CCreateFolderDlg;
}

class CCreateFolderDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCreateFolderDlg(QWidget* parent = nullptr);
    ~CCreateFolderDlg() override;

    // Runs the dialog: IDOK (m_strName holds the name) or IDCANCEL.
    int DoModal();

    std::string m_strFolder;  // shown read-only
    std::string m_strName;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CCreateFolderDlg> m_ui;
};
