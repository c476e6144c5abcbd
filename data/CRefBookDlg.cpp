#include "CRefBookDlg.h"

CRefBookDlg::CRefBookDlg(const QString& caption, QWidget* parent, int selectPage)
    : CPropertySheetDlg(caption, parent, selectPage), m_page3("Names of Parts"), m_page2("Edging Material")
{
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
}

CRefBookDlg::~CRefBookDlg() = default;

int CRefBookDlg::DoModal()
{
    m_page1.m_nMode = m_nMode;
    return CPropertySheetDlg::DoModal();
}
