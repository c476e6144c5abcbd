#pragma once
// "General" page of the options: the cutting values of each material of the
// current order, or of all of them, and three switches of the nesting run.
#include <memory>

#include "CParamPage.h"

class CParamDlgModel;
class CParam1Model;
class CDataBase;
namespace Ui {
class CParam1;
}

class CParam1 : public CParamPage {
    Q_OBJECT
public:
    explicit CParam1(CParamDlgModel& sheet);
    ~CParam1() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    bool CheckValues(bool report) override;

protected:
    bool DoDataExchange(bool save) override;

private:
    void SetUnits();
    void CheckEqDistBorder();
    void OnChangeLeft();
    void OnSelChangeMaterial(int pos);
    void OnCheckEqDistborder();
    void OnAdd();
    CUnitField* FieldOf(int checkField);

    std::unique_ptr<Ui::CParam1> ui;
    CParam1Model& m;
    CDataBase& m_db;
    // Lengths are shown in the units the sheet holds them in.
    const CParamDlgModel& m_sheet;
    CUnitField m_top, m_bottom, m_left, m_right, m_widCut;
};
