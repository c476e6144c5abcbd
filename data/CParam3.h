#pragma once
// "View" page of the options: six display switches of the plan windows.
#include <memory>

#include "CParamPage.h"

class CParamDlgModel;
class CParam3Model;
class CDataBase;
namespace Ui {
class CParam3;
}

class CParam3 : public CParamPage {
    Q_OBJECT
public:
    explicit CParam3(CParamDlgModel& sheet);
    ~CParam3() override;

    bool OnApply() override;

protected:
    bool DoDataExchange(bool save) override;

private:
    std::unique_ptr<Ui::CParam3> ui;
    CParam3Model& m;
    CDataBase& m_db;
};
