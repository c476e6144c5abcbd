/*
 * Gives a sheet page its default behaviour: values go to the widgets on showing and back to the
 * members on leaving, both through UpdateData and the virtual DoDataExchange. The sheet calls
 * ResetForRun before a run, Create and then OnSetActive to show the page, and OnKillActive before
 * leaving it.
 */
#include "CPropertyPage.h"

#include "CPropertySheetDlg.h"

CPropertyPage::CPropertyPage(const QString& caption, QWidget* parent) : QWidget(parent), m_strCaption(caption) {}

CPropertyPage::~CPropertyPage()
{
    // Null once the sheet has gone, since its destructor detaches the pages.
    if (m_pSheet) m_pSheet->PageDestroyed(this);
}

void CPropertyPage::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    if (m_pSheet) m_pSheet->PageCaptionChanged(this);
}

void CPropertyPage::SetModified(bool changed)
{
    m_bModified = changed;
    if (m_pSheet) m_pSheet->UpdateApplyButton();
}

bool CPropertyPage::UpdateData(bool saveAndValidate) { return DoDataExchange(saveAndValidate); }

bool CPropertyPage::DoDataExchange(bool) { return true; }

bool CPropertyPage::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnSetActive()
{
    // The first activation follows OnInitDialog, which has shown the values.
    if (m_bFirstSetActive)
        m_bFirstSetActive = false;
    else
        UpdateData(false);
    return true;
}

bool CPropertyPage::OnKillActive() { return UpdateData(true); }

bool CPropertyPage::OnApply()
{
    OnOK();
    return true;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

bool CPropertyPage::OnQueryCancel() { return true; }

void CPropertyPage::ResetForRun()
{
    m_bCreated = false;
    m_bFirstSetActive = true;
    m_bModified = false;
}

void CPropertyPage::Create()
{
    if (m_bCreated) return;
    // Set before OnInitDialog, so a nested call returns at once.
    m_bCreated = true;
    OnInitDialog();
}
