#pragma once
// "Print" page of the options: print scale, the documents a print command
// produces, outlines per page, the label font size, and the "Font Size" and
// "Data output" dialogs.
#include <memory>

#include "CParamPage.h"

class CParamDlgModel;
class CParam4Model;
class CDataBase;
namespace Ui {
class CParam4;
}

class CParam4 : public CParamPage {
    Q_OBJECT
public:
    explicit CParam4(CParamDlgModel& sheet);
    ~CParam4() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    bool CheckValues(bool report) override;

protected:
    bool DoDataExchange(bool save) override;

private:
    void SetUnits();
    void Enable();
    void OnSymbolSize();
    void OnStructPrint();

    std::unique_ptr<Ui::CParam4> ui;
    CParam4Model& m;
    CDataBase& m_db;
    // Lengths are shown in the units the sheet holds them in.
    const CParamDlgModel& m_sheet;
    CUnitField m_symbol;
};
