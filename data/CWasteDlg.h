#pragma once
// "Rests": the stock of free rests, by material, through the stock filter.
// Rests reserved by an order are not shown. Edits the rest stock of the
// database object in memory only; the caller (CDataBase::EditWaste) writes
// the file after OK and re-reads it after Cancel.
#include <memory>

#include "CStockDlg.h"
#include "CWasteModel.h"

namespace Ui {
class CWasteDlg;
}

class CWasteDlg : public CStockDlg {
    Q_OBJECT
public:
    explicit CWasteDlg(QWidget* parent = nullptr);
    ~CWasteDlg() override;

    CWasteModel& Model() { return m_model; }

private:
    void OnAdd() override;
    void OnChange() override;

    std::unique_ptr<Ui::CWasteDlg> ui;
    CWasteModel m_model;
};
