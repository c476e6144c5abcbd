#pragma once
// "Add Rests" (mode 0) and "Edit Rests" (modes 1 and 2): collects rest
// records for the Rests dialog, which reads m_arRecord after IDOK. Every rest
// has its own number; in mode 2 (rests produced by a nesting plan among
// them) only length and width may change. Changes nothing in the database.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "CAddWasteModel.h"
#include "CUnitField.h"

namespace Ui {
class CAddWasteDlg;
}

class CAddWasteDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddWasteDlg(QWidget* parent = nullptr);
    ~CAddWasteDlg() override;

    int m_nMode = 0;                      // 0 add, 1 change, 2 change with rests of a plan
    std::vector<CSheetWaste> m_arRecord;  // in: the records to change; out: the result
    std::string m_strMaterial;
    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;
    int m_nNumber = 0;  // in mode 0 the first number to offer

    int DoModal();

private:
    void OnInitDialog();
    bool UpdateData(bool save);
    void SetEditText();
    void ShowRows(const std::vector<int>& select);
    std::vector<int> SelectedRows() const;
    bool CheckData(const CSheetWaste& rest, const std::vector<int>& rows);
    void OnAdd();
    void OnDelete();
    void OnAddMaterial();
    void OnItemchangedList();
    void OnColumnclickList(int column);

    std::unique_ptr<Ui::CAddWasteDlg> ui;
    CUnitField m_number, m_length, m_width, m_thick;
    CAddWasteModel m_model;
    bool m_bShowing = false;
};
