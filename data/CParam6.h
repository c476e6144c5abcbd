#pragma once
// "Company Settings" page of the options: the company texts of invoices, the
// VAT, the system of units and, through "Data Format...", units and decimals.
#include <memory>

#include "CParamPage.h"

class CParamDlgModel;
class CParam6Model;
class CDataBase;
namespace Ui {
class CParam6;
}

class CParam6 : public CParamPage {
    Q_OBJECT
public:
    explicit CParam6(CParamDlgModel& sheet);
    ~CParam6() override;

    bool OnInitDialog() override;
    bool OnApply() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    void OnSelchangeUnits(int pos);
    void OnFormatUnits();

    std::unique_ptr<Ui::CParam6> ui;
    CParamDlgModel& m_sheet;
    CParam6Model& m;
    CDataBase& m_db;
    CUnitField m_nds;
};
