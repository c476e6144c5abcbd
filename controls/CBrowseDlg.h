#pragma once
// "Select Folder": picks a folder, in practice the database folder. A tree of
// the file-system root and the home folder (and, with show-all, mounted
// media), filled one level ahead as the user expands it; the chosen path in
// an edit; up one level and a new sub-folder. OK refuses an empty path and
// one that is not an existing folder.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "CFolderBrowseModel.h"

namespace Ui {
class CBrowseDlg;
}
class QTreeWidgetItem;

class CBrowseDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBrowseDlg(QWidget* parent = nullptr);
    ~CBrowseDlg() override;

    // Stores the flag and runs the dialog: IDOK (m_strPath is the folder,
    // without a trailing '/') or IDCANCEL. Non-zero also lists mounted media
    // and folders named "RECYCLED".
    int DoModal(unsigned showAll = 0);

    // Tops of the tree in place of the machine's (tests use a folder of their own).
    void SetRoots(std::vector<CFolderRoot> roots) { m_roots = std::move(roots); }

    unsigned m_nShowAll = 0;
    std::string m_strPath;       // set before DoModal, read after IDOK
    std::string m_strSavedPath;  // the path when the dialog opened

public slots:
    void accept() override;

private:
    void OnInitDialog();
    void AddItemTree(const std::string& path, QTreeWidgetItem* parent);
    void ExpandCurrentPath();
    void OnItemExpanded(QTreeWidgetItem* item);
    void OnSelChanged(QTreeWidgetItem* current);
    void OnDblClk(QTreeWidgetItem* item);
    void OnUp();
    void OnCreateFolder();
    void SelectItem(QTreeWidgetItem* item);
    QTreeWidgetItem* ChildNamed(QTreeWidgetItem* parent, const std::string& name);
    QIcon Image(int index) const;

    std::unique_ptr<Ui::CBrowseDlg> m_ui;
    std::unique_ptr<CFolderBrowseModel> m_model;
    std::vector<CFolderRoot> m_roots;
};
