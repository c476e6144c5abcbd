#pragma once
// "Options": the property sheet of the settings, over the values of
// CParamDlgModel. Built and run by CDataBase::EditParam. OK and Apply first
// check every page that has been shown; only when all pass are the held
// lengths converted into new units (when the units changed) and the pages
// applied, so that a refusal leaves every file as it was.
#include "CParam1.h"
#include "CParam2.h"
#include "CParam3.h"
#include "CParam4.h"
#include "CParam5.h"
#include "CParam6.h"
#include "CPropertySheetDlg.h"

class CParamDlgModel;

class CParamDlg : public CPropertySheetDlg {
    Q_OBJECT
public:
    // selectPage: a page number in the full order (CParamDlgModel::Page).
    CParamDlg(const QString& caption, CParamDlgModel& model, QWidget* parent = nullptr, int selectPage = 0);
    ~CParamDlg() override;

    CParam1 m_pageGeneral;
    CParam2 m_pageRests;
    CParam3 m_pageView;
    CParam4 m_pagePrint;
    CParam5 m_pageLocation;
    CParam6 m_pageCompany;

protected:
    bool OnCommand(unsigned command) override;

private:
    // The checks of every shown page; the first refusal is shown on its page.
    bool CheckPages();

    CParamDlgModel& m_model;
};
