#pragma once
// "Catalogues": the property sheet of the material, edging material and
// part-name catalogues. Built and run by CDataBase::EditRef.
#include "CPage1RefBook.h"
#include "CPage2RefBook.h"
#include "CPage3RefBook.h"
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
    CPage2RefBook& EdgePage() { return m_page2; }
    CPage3RefBook& NamePage() { return m_page3; }

private:
    CPage3RefBook m_page3;
    CPage2RefBook m_page2;
    CPage1RefBook m_page1;
};
