/*
 * Runs a set of pages as one tabbed modal dialog with OK, Cancel and Apply. A page has the same
 * index in m_pages and in the tab bar, and m_nActive names the one on show, or -1 when there is
 * none. Tab clicks, shortcuts and SetActivePage during a run go through ActivatePage, which lets
 * the old page refuse to leave and the new one refuse to show. The buttons and reject meet in
 * OnCommand, which applies or cancels the created pages before it ends the dialog.
 */
#include "CPropertySheetDlg.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>

#include "CPropertyPage.h"
#include "KPlatform.h"

// The start page is stored unchecked because no pages have been added yet; StartIndex checks it
// when it is needed.
CPropertySheetDlg::CPropertySheetDlg(const QString& caption, QWidget* parent, int selectPage)
    : QDialog(parent), m_nStartPage(selectPage)
{
    Build();
    SetTitle(caption);
}

CPropertySheetDlg::CPropertySheetDlg(unsigned captionId, QWidget* parent, int selectPage)
    : CPropertySheetDlg(QString::fromStdString(LoadStr(static_cast<int>(captionId))), parent, selectPage)
{
}

CPropertySheetDlg::~CPropertySheetDlg()
{
    // Pages that outlive the sheet are handed back to their owner.
    for (CPropertyPage* page : m_pages) {
        // Without this, a page destroyed later would call PageDestroyed on a sheet that no longer
        // exists.
        page->Attach(nullptr);
        // Takes the page out of the sheet's widget tree, so Qt does not delete it along with the
        // sheet's children.
        page->setParent(nullptr);
    }
}

// The layout is built here rather than in a form: the tabs come from the pages.
void CPropertySheetDlg::Build()
{
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName("pageTabs");
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName("pageStack");
    m_stack->setFrameShape(QFrame::StyledPanel);

    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setObjectName("okButton");
    m_btnOK->setDefault(true);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName("cancelButton");
    m_btnApply = new QPushButton(tr("&Apply"), this);
    m_btnApply->setObjectName("applyButton");
    m_btnApply->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnApply);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(m_tabs, &QTabBar::currentChanged, this, &CPropertySheetDlg::OnTabChanged);
    connect(m_btnOK, &QPushButton::clicked, this, [this] { OnCommand(IDOK); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCommand(IDCANCEL); });
    connect(m_btnApply, &QPushButton::clicked, this, [this] { OnCommand(ID_APPLY_NOW); });

    // Adding n before the modulo makes the step wrap both ways: with three pages, back from 0
    // gives (0 - 1 + 3) % 3 = 2, and on from 2 gives (2 + 1 + 3) % 3 = 0.
    const auto step = [this](int by) {
        const int n = GetPageCount();
        if (m_bRunning && n > 0) ActivatePage((m_nActive + by + n) % n);
    };
    for (auto key : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [step] { step(1); });
    for (auto key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [step] { step(-1); });
}

void CPropertySheetDlg::SetTitle(const QString& caption) { setWindowTitle(caption); }

void CPropertySheetDlg::AddPage(CPropertyPage* page)
{
    // A null page or one already in the sheet is ignored, so each page has one index.
    if (!page || GetPageIndex(page) >= 0) return;
    m_pages.push_back(page);
    page->Attach(this);
    m_stack->addWidget(page);
    // The first tab added becomes current by itself; the blocker keeps that from being reported as
    // a tab change.
    const QSignalBlocker block(m_tabs);
    m_tabs->addTab(page->GetCaption());
}

CPropertyPage* CPropertySheetDlg::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int CPropertySheetDlg::GetPageIndex(const CPropertyPage* page) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

// Outside a run this only records the start page, and true means the index is valid, not that the
// page was shown. During a run the result is that of ActivatePage, so a page's refusal gives
// false.
bool CPropertySheetDlg::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount()) return false;
    if (!m_bRunning) {
        m_nStartPage = index;
        return true;
    }
    return ActivatePage(index);
}

bool CPropertySheetDlg::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

int CPropertySheetDlg::StartIndex() const
{
    return m_nStartPage >= 0 && m_nStartPage < GetPageCount() ? m_nStartPage : 0;
}

int CPropertySheetDlg::GetActiveIndex() const { return m_bRunning ? m_nActive : StartIndex(); }

CPropertyPage* CPropertySheetDlg::GetActivePage() const { return GetPage(GetActiveIndex()); }

int CPropertySheetDlg::DoModal()
{
    if (m_pages.empty()) return -1;
    // Clears the created marks of an earlier run, so OnInitDialog runs again for each page shown
    // in this one.
    for (CPropertyPage* page : m_pages) page->ResetForRun();
    // With no page on show, the first ActivatePage has nobody to ask for leave and does not take
    // the start page for the current one.
    m_nActive = -1;
    m_bRunning = true;
    UpdateApplyButton();
    OnInitDialog();
    const int result = exec();
    m_bRunning = false;
    m_nActive = -1;
    return result == IDOK ? IDOK : IDCANCEL;
}

bool CPropertySheetDlg::OnInitDialog()
{
    ActivatePage(StartIndex());
    return true;
}

// QDialog sends Esc and the close box here, so they ask OnQueryCancel and reach the pages'
// OnCancel just as the Cancel button does.
void CPropertySheetDlg::reject() { OnCommand(IDCANCEL); }

bool CPropertySheetDlg::OnCommand(unsigned command)
{
    switch (command) {
    case IDOK:
        if (ApplyPages()) done(IDOK);
        return true;
    case ID_APPLY_NOW:
        // The page on show stays and shows its values as applied.
        if (ApplyPages() && m_nActive >= 0) m_pages[m_nActive]->OnSetActive();
        return true;
    case IDCANCEL:
        if (m_nActive >= 0 && !m_pages[m_nActive]->OnQueryCancel()) return true;
        CancelPages();
        done(IDCANCEL);
        return true;
    default:
        return false;
    }
}

// Leaving the page on show first; a refusal keeps it on show, and the tab
// bar is put back on it.
bool CPropertySheetDlg::ActivatePage(int index)
{
    const auto showActive = [this] {
        // Moving the tab bar would otherwise emit currentChanged and enter ActivatePage again
        // through OnTabChanged.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(m_nActive);
    };
    if (index < 0 || index >= GetPageCount()) return false;
    if (index == m_nActive) return true;
    // The page on show must accept its values before the new page is created, so a refusal leaves
    // the new page untouched.
    if (m_nActive >= 0 && !m_pages[m_nActive]->OnKillActive()) {
        showActive();
        return false;
    }
    CPropertyPage* page = m_pages[index];
    page->Create();
    // A refusal counts only when there is a page to stay on; the first page of a run is shown
    // whatever it returns.
    if (!page->OnSetActive() && m_nActive >= 0) {
        showActive();
        return false;
    }
    m_nActive = index;
    m_stack->setCurrentWidget(page);
    showActive();
    return true;
}

void CPropertySheetDlg::OnTabChanged(int index)
{
    if (m_bRunning) ActivatePage(index);
}

// The page on show is validated first, then the created pages are applied in tab order. If one
// refuses, the pages before it have already been applied, and the modified marks stay, so Apply
// remains available.
bool CPropertySheetDlg::ApplyPages()
{
    if (m_nActive >= 0 && !m_pages[m_nActive]->OnKillActive()) return false;
    for (CPropertyPage* page : m_pages)
        if (page->IsCreated() && !page->OnApply()) return false;
    // The marks are written directly instead of through SetModified, so the button is updated once
    // after the loop.
    for (CPropertyPage* page : m_pages) page->m_bModified = false;
    UpdateApplyButton();
    return true;
}

void CPropertySheetDlg::CancelPages()
{
    for (CPropertyPage* page : m_pages)
        if (page->IsCreated()) page->OnCancel();
}

void CPropertySheetDlg::UpdateApplyButton()
{
    m_btnApply->setEnabled(std::any_of(m_pages.begin(), m_pages.end(),
                                       [](const CPropertyPage* p) { return p->IsModified(); }));
}

void CPropertySheetDlg::PageCaptionChanged(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index >= 0) m_tabs->setTabText(index, page->GetCaption());
}

// Called from the page's destructor, so the pointer serves only to find the index. Pages after the
// removed one move down by one: with page 2 on show, removing page 0 makes m_nActive 1, and
// removing page 2 itself makes it -1.
void CPropertySheetDlg::PageDestroyed(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index < 0) return;
    m_pages.erase(m_pages.begin() + index);
    const QSignalBlocker block(m_tabs);
    m_tabs->removeTab(index);
    if (m_nActive == index)
        m_nActive = -1;
    else if (m_nActive > index)
        --m_nActive;
}

void CPropertySheetDlg::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter typed in a line edit stops here; passed on, QDialog would press the default button,
    // OK, and close the sheet in the middle of an entry.
    if (enter && qobject_cast<QLineEdit*>(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
