#pragma once
// "Catalogues": the property sheet of the material, edging material and
// part-name catalogues. Built and run by CDataBase::EditRef.
#include "CPage1RefBook.h"
#include "CPropertySheetDlg.h"

class CRefBookDlg : public CPropertySheetDlg {
    Q_OBJECT
public:
    CRefBookDlg(const QString& caption, QWidget* parent = nullptr, int selectPage = 0);
    ~CRefBookDlg() override;

    int m_nMode = 0;  // 0 from the main menu, 1 from a "..." button (no deleting)

    // Hands the mode to the pages, then runs the sheet: IDOK or IDCANCEL.
    int DoModal() override;

    CPage1RefBook& MaterialPage() { return m_page1; }

private:
    // The edging material and part-name pages are not built yet: their tabs
    // keep the page numbers of the sheet.
    CPropertyPage m_page3;
    CPropertyPage m_page2;
    CPage1RefBook m_page1;
};
