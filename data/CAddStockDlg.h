#pragma once
// What the "Add Sheets" and "Add Rests" dialogs share: their forms have the
// same size fields, material and fibre boxes, list and buttons under the
// same names. A derived dialog sets up its own form, then calls Bind; it
// adds its own count field (quantity or number) and its own checks.
#include <QDialog>
#include <string>
#include <vector>

#include "CAddStockModel.h"
#include "CUnitField.h"
#include "KPlatform.h"

class CListCtrlSort;
class QComboBox;
class QLineEdit;
class QPushButton;

class CAddStockDlg : public QDialog {
    Q_OBJECT
public:
    struct ColumnDef {
        int title;
        int format;
        int percent;
    };

    explicit CAddStockDlg(QWidget* parent = nullptr) : QDialog(parent) {}

    int m_nMode = 0;  // 0 add, else change
    std::string m_strMaterial;
    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;

protected:
    // Finds the shared widgets of the form and connects them; `rows` is the
    // derived dialog's model.
    void Bind(CAddStockRows* rows, int helpId, int editTitleId, std::vector<ColumnDef> columns);
    // The model takes the records and the mode; after OK the records take the result.
    template <class Model, class Record>
    int RunModal(Model& model, std::vector<Record>& records)
    {
        model.m_nMode = m_nMode;
        model.m_arRecord = records;
        model.ResetRows();
        OnInitDialog();
        if (exec() != QDialog::Accepted) return IDCANCEL;
        records = model.m_arRecord;
        return IDOK;
    }

    // The count field bound, and what the mode disables.
    virtual void InitFields() = 0;
    virtual void FocusFirstField() = 0;
    virtual bool UpdateData(bool save) = 0;
    virtual void SetEditText();
    // Checks the entry and adds it, changes the selected row or changes the
    // selected rows as a group; false when nothing changed. `target` is the
    // row to show.
    virtual bool Enter(const std::vector<int>& rows, int* target) = 0;
    // After an add: the fields ready for the next entry.
    virtual void AfterAdd() = 0;
    // The count of a row's record into the count member.
    virtual void ReadCount(int row) = 0;
    // Before a row is shown in the fields: the selection is `rows`.
    virtual void OnSelection(const std::vector<int>&) {}
    // The picture index of a list row.
    virtual int RowImage(int) const { return -1; }

    // The group change dialog with Length, Width and Edges ticked; false on Cancel.
    bool AskGroupChange(bool quantity, bool thickAndFibre, bool material, CSheetChangeFlags* flags);
    std::vector<int> SelectedRows() const;
    void OnItemchangedList();
    // The fibre box's choice, -1 for a typed text.
    int Fibre() const;
    // The material box, focused with its text selected.
    void SelectMaterial();

    CListCtrlSort* m_list = nullptr;
    QLineEdit* m_editLength = nullptr;
    QLineEdit* m_editWidth = nullptr;
    QLineEdit* m_editThick = nullptr;
    QComboBox* m_comboFibre = nullptr;
    QComboBox* m_comboMaterial = nullptr;
    QPushButton* m_buttonAdd = nullptr;
    QPushButton* m_buttonDelete = nullptr;
    CUnitField m_length, m_width, m_thick;

private:
    void OnInitDialog();
    void ShowRows(const std::vector<int>& select);
    void OnAdd();
    void OnDelete();
    void OnAddMaterial();
    void OnColumnclickList(int column);

    CAddStockRows& Rows() const { return *m_rows; }

    CAddStockRows* m_rows = nullptr;
    int m_nEditTitle = 0;
    std::vector<ColumnDef> m_columns;
    bool m_bShowing = false;
};
