#pragma once
// "Sheets": the stock of whole sheets, by material, through the stock
// filter. Edits the sheet stock of the database object in memory only; the
// caller (CDataBase::EditSheet) writes the file after OK and re-reads it
// after Cancel.
#include <memory>

#include "CSheetsModel.h"
#include "CStockDlg.h"

namespace Ui {
class CSheetDlg;
}

class CSheetDlg : public CStockDlg {
    Q_OBJECT
public:
    explicit CSheetDlg(QWidget* parent = nullptr);
    ~CSheetDlg() override;

    CSheetsModel& Model() { return m_model; }

private:
    void OnAdd() override;
    void OnChange() override;

    std::unique_ptr<Ui::CSheetDlg> ui;
    CSheetsModel m_model;
};
