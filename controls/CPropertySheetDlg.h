#pragma once
// A modal dialog of tabbed pages with OK, Cancel and Apply, as the catalogue
// and options dialogs use it:
// - a page is created (its OnInitDialog runs) when it is first shown; the
//   start page is shown when the sheet opens;
// - leaving a page asks it first (OnKillActive), and it may refuse;
// - OK and Apply ask the page on show to leave, then let every created page
//   apply in page order; the first that refuses stops the applying and the
//   sheet stays open. OK then closes the sheet, Apply leaves it open;
// - Cancel (button, Escape, closing the window) asks the page on show
//   (OnQueryCancel), then tells every created page (OnCancel);
// - Apply is available while some page is marked modified.
// DoModal returns IDOK or IDCANCEL. The sheet does not own its pages: they
// are usually members of the derived sheet.
#include <QDialog>
#include <QString>
#include <vector>

#include "KPlatform.h" // IDOK, IDCANCEL

class CPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabBar;

class CPropertySheetDlg : public QDialog {
    Q_OBJECT
public:
    // Command of the Apply button, as OnCommand receives it.
    static constexpr unsigned ID_APPLY_NOW = 0x3021;

    explicit CPropertySheetDlg(const QString& caption, QWidget* parent = nullptr, int selectPage = 0);
    // The caption from a resource string.
    CPropertySheetDlg(unsigned captionId, QWidget* parent = nullptr, int selectPage = 0);
    ~CPropertySheetDlg() override;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;

    // Before the run: the page to show first. During the run: switches to the
    // page, unless the page on show refuses to be left.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page);
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;

    void SetTitle(const QString& caption);

    // Runs the sheet modally: IDOK or IDCANCEL, -1 when it has no page.
    virtual int DoModal();
    // Runs a command as its button does: IDOK, IDCANCEL or ID_APPLY_NOW.
    void PressButton(unsigned command) { OnCommand(command); }

    void reject() override;

protected:
    // When the sheet opens: shows the start page. Overrides call it.
    virtual bool OnInitDialog();
    // The buttons' commands; an override may act first and then call this.
    virtual bool OnCommand(unsigned command);
    // Enter in an entry field of a page does what the field's own button
    // does (the page connects it), never OK for the whole sheet.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CPropertyPage;
    void Build();
    int StartIndex() const;
    void PageDestroyed(CPropertyPage* page);
    void PageCaptionChanged(CPropertyPage* page);
    void UpdateApplyButton();
    void OnTabChanged(int index);
    bool ActivatePage(int index);
    bool ApplyPages();
    void CancelPages();

    std::vector<CPropertyPage*> m_pages;
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnApply;
    int m_nStartPage;
    int m_nActive = -1;  // -1 while the sheet is not running
    bool m_bRunning = false;
};
