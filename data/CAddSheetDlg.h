#pragma once
// "Add Sheets" (mode 0) and "Edit Sheets" (mode 1): collects sheet records
// for the Sheets dialog, which reads m_arRecord after IDOK. Changes nothing
// in the database.
#include <memory>
#include <vector>

#include "CAddSheetsModel.h"
#include "CAddStockDlg.h"

namespace Ui {
class CAddSheetDlg;
}

class CAddSheetDlg : public CAddStockDlg {
    Q_OBJECT
public:
    explicit CAddSheetDlg(QWidget* parent = nullptr);
    ~CAddSheetDlg() override;

    std::vector<CSheet> m_arRecord;  // in: the records to change; out: the result
    int m_nAmount = 0;

    int DoModal() { return RunModal(m_model, m_arRecord); }

private:
    void InitFields() override;
    void FocusFirstField() override;
    bool UpdateData(bool save) override;
    bool Enter(const std::vector<int>& rows, int* target) override;
    void AfterAdd() override;
    void ReadCount(int row) override;
    int RowImage(int row) const override { return m_model.RecordIndex(row); }
    bool CheckData();

    std::unique_ptr<Ui::CAddSheetDlg> ui;
    CUnitField m_amount;
    CAddSheetsModel m_model;
};
