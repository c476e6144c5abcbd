#pragma once
// "Add Rests" (mode 0) and "Edit Rests" (modes 1 and 2): collects rest
// records for the Rests dialog, which reads m_arRecord after IDOK. Every rest
// has its own number; in mode 2 (rests produced by a nesting plan among
// them) only length and width may change. Changes nothing in the database.
#include <memory>
#include <vector>

#include "CAddStockDlg.h"
#include "CAddWasteModel.h"

namespace Ui {
class CAddWasteDlg;
}

class CAddWasteDlg : public CAddStockDlg {
    Q_OBJECT
public:
    explicit CAddWasteDlg(QWidget* parent = nullptr);
    ~CAddWasteDlg() override;

    // m_nMode: 0 add, 1 change, 2 change with rests of a plan.
    std::vector<CSheetWaste> m_arRecord;  // in: the records to change; out: the result
    int m_nNumber = 0;  // in mode 0 the first number to offer

    int DoModal() { return RunModal(m_model, m_arRecord); }

private:
    void InitFields() override;
    void FocusFirstField() override;
    bool UpdateData(bool save) override;
    void SetEditText() override;
    bool Enter(const std::vector<int>& rows, int* target) override;
    void AfterAdd() override;
    void ReadCount(int row) override;
    void OnSelection(const std::vector<int>& rows) override;
    bool CheckData(const CSheetWaste& rest, const std::vector<int>& rows);

    std::unique_ptr<Ui::CAddWasteDlg> ui;
    CUnitField m_number;
    CAddWasteModel m_model;
};
