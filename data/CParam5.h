#pragma once
// "Location" page of the options: the database folder. A changed folder
// makes the options re-open the database there when they close with OK.
#include <memory>

#include "CParamPage.h"

class CParamDlgModel;
class CParam5Model;
class CDataBase;
namespace Ui {
class CParam5;
}

class CParam5 : public CParamPage {
    Q_OBJECT
public:
    explicit CParam5(CParamDlgModel& sheet);
    ~CParam5() override;

    bool OnApply() override;
    bool CheckValues(bool report) override;

protected:
    bool DoDataExchange(bool save) override;

private:
    void OnBrowse();

    std::unique_ptr<Ui::CParam5> ui;
    CParam5Model& m;
    CDataBase& m_db;
};
