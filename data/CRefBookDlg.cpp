/*
 * Builds the catalogue sheet from three pages and copies m_nMode into each when run, so the mode
 * must be set before DoModal.
 */
#include "CRefBookDlg.h"

CRefBookDlg::CRefBookDlg(const QString& caption, QWidget* parent, int selectPage)
    : CPropertySheetDlg(caption, parent, selectPage)
{
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
}

CRefBookDlg::~CRefBookDlg() = default;

int CRefBookDlg::DoModal()
{
    m_page1.m_nMode = m_page2.m_nMode = m_page3.m_nMode = m_nMode;
    return CPropertySheetDlg::DoModal();
}
