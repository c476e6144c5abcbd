#pragma once
// "Add Sheets" (mode 0) and "Edit Sheets" (mode 1): collects sheet records
// for the Sheets dialog, which reads m_arRecord after IDOK. Changes nothing
// in the database.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "CAddSheetsModel.h"
#include "CUnitField.h"

namespace Ui {
class CAddSheetDlg;
}

class CAddSheetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddSheetDlg(QWidget* parent = nullptr);
    ~CAddSheetDlg() override;

    int m_nMode = 0;                 // 0 add, 1 change
    std::vector<CSheet> m_arRecord;  // in: the records to change; out: the result
    std::string m_strMaterial;
    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;
    int m_nAmount = 0;

    int DoModal();

private:
    void OnInitDialog();
    bool UpdateData(bool save);
    void SetEditText();
    void ShowRows(const std::vector<int>& select);
    std::vector<int> SelectedRows() const;
    bool CheckData();
    void OnAdd();
    void OnDelete();
    void OnAddMaterial();
    void OnItemchangedList();
    void OnColumnclickList(int column);

    std::unique_ptr<Ui::CAddSheetDlg> ui;
    CUnitField m_length, m_width, m_thick, m_amount;
    CAddSheetsModel m_model;
    bool m_bShowing = false;
};
