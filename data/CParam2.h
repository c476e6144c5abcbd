#pragma once
// "Rests" page of the options: nesting on rests and saving offcuts as rests.
#include <memory>

#include "CParamPage.h"

class CParamDlgModel;
class CParam2Model;
class CDataBase;
namespace Ui {
class CParam2;
}

class CParam2 : public CParamPage {
    Q_OBJECT
public:
    explicit CParam2(CParamDlgModel& sheet);
    ~CParam2() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    void SetUnits();
    void Enable();

    std::unique_ptr<Ui::CParam2> ui;
    CParam2Model& m;
    CDataBase& m_db;
    // Lengths are shown in the units the sheet holds them in.
    const CParamDlgModel& m_sheet;
    CUnitField m_len, m_wid;
};
