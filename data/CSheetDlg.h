#pragma once
// "Sheets": the stock of whole sheets, by material, through the stock
// filter. Edits the sheet stock of the database object in memory only; the
// caller (CDataBase::EditSheet) writes the file after OK and re-reads it
// after Cancel.
#include <QDialog>
#include <memory>
#include <vector>

#include "CSheetsModel.h"

class QAction;
namespace Ui {
class CSheetDlg;
}

class CSheetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSheetDlg(QWidget* parent = nullptr);
    ~CSheetDlg() override;

    int DoModal();
    CSheetsModel& Model() { return m_model; }

    // Commands of the buttons, the context menu and the accelerators; each
    // runs only while its enabling rule allows it.
    enum Command { kCut = 20001, kCopy = 20002, kPaste = 20003, kDelete = 20004, kAdd = 20005, kChange = 20006 };
    void RunCommand(int command);
    bool IsEnabled(int command) const;

private:
    void OnInitDialog();
    void CreateActions();
    void SetColumns();
    void ShowMaterials();
    void ShowSheets(const std::vector<int>& select);
    std::vector<int> SelectedRows() const;
    void EnableRowButtons();
    void SetTextColour();
    void OnItemchangedMaterialList();
    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnFilter();
    void OnAddMaterial();
    void OnColumnclickList(int column);
    void OnColumnclickMaterialList();
    void OnRclickList(const QPoint& pos);

    std::unique_ptr<Ui::CSheetDlg> ui;
    CSheetsModel m_model;
    std::vector<QAction*> m_actions;
    bool m_bShowing = false;  // the lists are being filled: their signals are not the user's
};
