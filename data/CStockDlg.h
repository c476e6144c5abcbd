#pragma once
// What the "Sheets" and "Rests" dialogs share: the material list, the stock
// list with its buttons, context menu and accelerators, the filter, the
// catalogue button, sorting, and the end of the dialog. Each dialog builds
// its own form and names its widgets; it adds and changes items through its
// own add dialog. The stock is edited in memory only; the caller writes the
// file after OK and re-reads it after Cancel.
#include <QDialog>
#include <vector>

class CListCtrlSort;
class CStockList;
class QAction;
class QAbstractButton;
class QDialogButtonBox;

class CStockDlg : public QDialog {
    Q_OBJECT
public:
    ~CStockDlg() override;

    int DoModal();

    // Commands of the buttons, the context menu and the accelerators; each
    // runs only while its enabling rule allows it.
    enum Command { kCut = 20001, kCopy = 20002, kPaste = 20003, kDelete = 20004, kAdd = 20005, kChange = 20006 };
    void RunCommand(int command);
    bool IsEnabled(int command) const;

protected:
    struct Widgets {
        CListCtrlSort* materials;
        CListCtrlSort* stock;
        QAbstractButton *add, *remove, *change, *filter, *cut, *copy, *paste, *catalogue;
        QDialogButtonBox* buttons;
    };
    struct ColumnDef {
        int title;
        int format;
        int percent;
    };

    CStockDlg(CStockList& model, QWidget* parent);
    // Connects the widgets of the dialog's form; `helpId` for the Help button.
    void Bind(const Widgets& widgets, const std::vector<ColumnDef>& columns, int helpId,
              bool sortMaterialsOnClick);

    virtual void OnAdd() = 0;
    virtual void OnChange() = 0;
    // OK: the dialog ends with IDOK.
    virtual void OnOK();

    void ShowMaterials();
    void ShowRows(const std::vector<int>& select);
    std::vector<int> SelectedRows() const;
    // After an Add: the buttons that need rows come back.
    void EnableForRows();

private:
    void OnInitDialog();
    void CreateActions();
    void SetColumns();
    void EnableRowButtons();
    void SetTextColour();
    void OnItemchangedMaterialList();
    void OnDelete();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnFilter();
    void OnAddMaterial();
    void OnColumnclickList(int column);
    void OnColumnclickMaterialList();
    void OnRclickList(const QPoint& pos);

    CStockList& m_list;
    Widgets m_w{};
    std::vector<ColumnDef> m_columns;
    std::vector<QAction*> m_actions;
    bool m_bShowing = false;  // the lists are being filled: their signals are not the user's
};
