/*
 * Builds the options sheet and guards OK and Apply. Both commands pass the same steps in order:
 * the active page agrees to be left, every created page is checked, pending units are converted,
 * and only then does the base class handle the command.
 */
#include "CParamDlg.h"

#include "CParamDlgModel.h"

CParamDlg::CParamDlg(const QString& caption, CParamDlgModel& model, QWidget* parent, int selectPage)
    : CPropertySheetDlg(caption, parent, 0),
      m_pageGeneral(model),
      m_pageRests(model),
      m_pageView(model),
      m_pagePrint(model),
      m_pageLocation(model),
      m_pageCompany(model),
      m_model(model)
{
    AddPage(&m_pageGeneral);
    AddPage(&m_pageRests);
    AddPage(&m_pageView);
    AddPage(&m_pagePrint);
    if (model.m_bLocation) AddPage(&m_pageLocation);
    AddPage(&m_pageCompany);
    // selectPage counts all six pages, but the location page may be left out; the company page is
    // then at index 4 instead of 5.
    SetActivePage(model.PageIndex(selectPage));
}

CParamDlg::~CParamDlg() = default;

bool CParamDlg::CheckPages()
{
    for (int i = 0; i < GetPageCount(); ++i) {
        // The cast holds because every page added in the constructor is a CParamPage. Pages not
        // yet created are skipped.
        auto* page = static_cast<CParamPage*>(GetPage(i));
        if (!page->IsCreated() || page->CheckValues(false)) continue;
        SetActivePage(page);
        page->CheckValues(true);
        return false;
    }
    return true;
}

bool CParamDlg::OnCommand(unsigned command)
{
    if (command != IDOK && command != ID_APPLY_NOW) return CPropertySheetDlg::OnCommand(command);
    CPropertyPage* active = GetActivePage();
    // Returning true marks the command as handled, so the sheet stays open.
    if (active && !active->OnKillActive()) return true;
    if (!CheckPages()) return true;
    if (m_model.ConversionPending()) {
        if (!m_model.ConvertUnits()) {
            m_pageCompany.Refresh();  // a refused change shows the units kept
            return true;
        }
        // The fields still show the old lengths, and applying reads them back. Without a refresh,
        // a label size of 5.1 mm, held as about 0.20 in after conversion, would be read as 5.1 in.
        for (CParamPage* page : {static_cast<CParamPage*>(&m_pageGeneral), static_cast<CParamPage*>(&m_pageRests),
                                 static_cast<CParamPage*>(&m_pagePrint)})
            page->Refresh();
    }
    return CPropertySheetDlg::OnCommand(command);
}
