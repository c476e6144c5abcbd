/*
 * Shows the manual in a window of its own, with the contents tree and search on the left and the
 * page on the right. Topic ids, window classes, tree items, search hits and links are all turned
 * into a target, a page name with an optional "#" part, and go through Open. Open loads the page
 * or explains what is missing, then calls ShowOnTop. While a modal dialog is up the window becomes
 * its child, and the event filter moves it off again when that dialog hides.
 */
#include "CHelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CHelpTopics.h"

namespace {

// Becomes null by itself when the window is deleted, also when a parent deletes it, so Shared
// never returns a dangling window.
QPointer<CHelpWindow> g_shared;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Tree items and search hits keep their target under this role, apart from the text they show.
constexpr int kTargetRole = Qt::UserRole;

} // namespace

CHelpWindow::CHelpWindow(const std::string& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_manual(std::make_unique<CHelpManual>(folder))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Korvo Q-Plan Help"));

    auto* back = new QToolButton(this);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setText(tr("< &Back"));
    back->setEnabled(false);
    auto* forward = new QToolButton(this);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setText(tr("&Forward >"));
    forward->setEnabled(false);
    auto* home = new QToolButton(this);
    home->setObjectName(QStringLiteral("helpContents"));
    home->setText(tr("&Contents"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(home);
    bar->addStretch();

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("helpContentsTree"));
    m_contents->setHeaderHidden(true);
    m_searchText = new QLineEdit(this);
    m_searchText->setObjectName(QStringLiteral("helpSearchText"));
    auto* find = new QPushButton(tr("&Search"), this);
    find->setObjectName(QStringLiteral("helpSearchButton"));
    m_results = new QListWidget(this);
    m_results->setObjectName(QStringLiteral("helpSearchResults"));
    auto* searchPage = new QWidget(this);
    auto* searchLine = new QHBoxLayout;
    searchLine->addWidget(m_searchText);
    searchLine->addWidget(find);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addLayout(searchLine);
    searchLayout->addWidget(m_results);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_contents, tr("Contents"));
    m_tabs->addTab(searchPage, tr("Search"));

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("helpNotice"));
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; padding: 4px; }"));
    m_notice->hide();
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpPage"));
    m_browser->setOpenLinks(false);   // links go through OnAnchor
    m_browser->setSearchPaths({Q(folder)});
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_notice);
    rightLayout->addWidget(m_browser);

    auto* split = new QSplitter(this);
    split->addWidget(m_tabs);
    split->addWidget(right);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split);
    resize(900, 640);
    split->setSizes({240, 660});

    // Back and Forward walk the browser's own history; its signals enable the buttons, which
    // therefore start disabled.
    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    connect(home, &QToolButton::clicked, this, [this] { Open(HelpTopics::kIndexPage); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &CHelpWindow::OnAnchor);
    // Activation serves the keyboard and itemClicked the mouse, since a single click does not
    // activate an item on every platform.
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Open(item->data(0, kTargetRole).toString().toStdString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Open(item->data(0, kTargetRole).toString().toStdString()); });
    connect(m_searchText, &QLineEdit::returnPressed, this, [this] { Search(m_searchText->text()); });
    connect(find, &QPushButton::clicked, this, [this] { Search(m_searchText->text()); });
    // The page must be open before find runs, as find searches the document then loaded. Leading
    // spaces are skipped: "  saw blade" gives "saw".
    auto openHit = [this](QListWidgetItem* item) {
        Open(item->data(kTargetRole).toString().toStdString());
        // Show the first place of the first word searched for.
        const QString word = m_searchText->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!word.isEmpty()) m_browser->find(word);
    };
    connect(m_results, &QListWidget::itemActivated, this, openHit);
    connect(m_results, &QListWidget::itemClicked, this, openHit);

    BuildContents();
}

CHelpWindow::~CHelpWindow()
{
    if (m_owner) m_owner->removeEventFilter(this);
}

// Makes the window on first use, and again if the earlier one was deleted. It starts without a
// parent; ShowOnTop may give it one.
CHelpWindow& CHelpWindow::Shared()
{
    if (!g_shared) g_shared = new CHelpWindow(ManualFolder());
    return *g_shared;
}

// Null when there is no window; unlike Shared, it makes none.
CHelpWindow* CHelpWindow::Existing() { return g_shared; }

// A help folder with an index.html in the working directory wins over the installed one. Otherwise
// the path is taken from the program's folder: /opt/k/bin gives /opt/k/share/korvo/help. That
// second path is returned without a check that it exists.
std::string CHelpWindow::ManualFolder()
{
    if (QFileInfo::exists(QStringLiteral("help/index.html"))) return QDir(QStringLiteral("help")).absolutePath().toStdString();
    const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/korvo/help"));
    return QDir::cleanPath(installed).toStdString();
}

void CHelpWindow::BuildContents()
{
    m_contents->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const CHelpManual::Entry& entry : m_manual->Contents()) {
        // The list holds the chain of ancestors of the next entry. With depths 0, 1, 2, 1 it has
        // three items before the fourth entry and is cut to one, so that entry goes under the
        // first. An entry that skips a level hangs under the deepest item there is.
        parents.resize(std::min<size_t>(parents.size(), static_cast<size_t>(entry.depth)));
        auto* item = parents.empty() ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parents.back());
        item->setText(0, Q(entry.title));
        item->setData(0, kTargetRole, Q(entry.target));
        parents.push_back(item);
    }
    m_contents->expandAll();
}

void CHelpWindow::ShowTopic(int contextId)
{
    const std::string page = HelpTopics::PageOf(contextId);
    if (!page.empty() && m_manual->Resolves(page)) {
        Open(page);
        return;
    }
    // The id is given in decimal and hexadecimal: 256 reads "256 (0x100)".
    Open(HelpTopics::kIndexPage, tr("There is no page of the manual for help topic %1 (0x%2): the contents are shown.")
                                     .arg(contextId)
                                     .arg(contextId, 0, 16));
}

// The first class with a page that resolves wins, so callers list the most specific class first
// and its base classes after it. The notice names that first class.
void CHelpWindow::ShowWindowTopic(const std::vector<std::string>& classNames)
{
    for (const std::string& name : classNames) {
        const std::string page = HelpTopics::PageOfWindow(name);
        if (!page.empty() && m_manual->Resolves(page)) {
            Open(page);
            return;
        }
    }
    Open(HelpTopics::kIndexPage,
         tr("There is no page of the manual for this window (%1): the contents are shown.")
             .arg(classNames.empty() ? QString() : Q(classNames.front())));
}

void CHelpWindow::Open(const std::string& target, const QString& notice)
{
    // "cut.html#rests" is looked up as "cut.html"; without a "#", find gives npos and substr keeps
    // the whole target.
    const std::string page = target.substr(0, target.find('#'));
    if (m_manual->HasPage(page)) {
        QUrl url = QUrl::fromLocalFile(QDir(Q(m_manual->Folder())).filePath(Q(page)));
        // The part after "#" is set as the fragment; left in the path it would count as part of
        // the file name.
        if (const size_t hash = target.find('#'); hash != std::string::npos) url.setFragment(Q(target.substr(hash + 1)));
        m_browser->setSource(url);
        m_notice->setText(notice);
        // An empty notice hides the strip, so one from an earlier topic does not stay over this
        // page.
        m_notice->setVisible(!notice.isEmpty());
    } else {
        // Never a blank window: say what is missing and where it was looked for.
        m_browser->setHtml(tr("<h1>Help</h1><p>The manual was not found in <b>%1</b>.</p>")
                               .arg(Q(m_manual->Folder()).toHtmlEscaped()));
        m_notice->setText(notice.isEmpty() ? tr("The page %1 is not in the manual.").arg(Q(target)) : notice);
        m_notice->show();
    }
    ShowOnTop();
}

// Reduces a link to the bare page name and fragment that Open takes, dropping any folder. A link
// with only a fragment stays on the current page.
void CHelpWindow::OnAnchor(const QUrl& url)
{
    if (!url.isRelative() && url.scheme() != QLatin1String("file")) return;   // the manual links nothing outside
    const QString file = url.isLocalFile() ? QFileInfo(url.toLocalFile()).fileName() : url.path();
    std::string target = file.isEmpty() ? CurrentPage() : QFileInfo(file).fileName().toStdString();
    if (url.hasFragment()) target += "#" + url.fragment().toStdString();
    Open(target);
}

void CHelpWindow::Search(const QString& text)
{
    m_tabs->setCurrentIndex(1);
    // Search can be called with text that was not typed here; the field must hold it because
    // opening a hit reads its first word from there.
    m_searchText->setText(text);
    m_results->clear();
    for (const CHelpManual::Hit& hit : m_manual->Search(text.toStdString())) {
        auto* item = new QListWidgetItem(Q(hit.title.empty() ? hit.page : hit.title), m_results);
        item->setData(kTargetRole, Q(hit.page));
    }
    if (m_results->count() == 0) new QListWidgetItem(tr("No page holds these words."), m_results);
}

// The file name without folder or fragment; empty while no page has been loaded.
std::string CHelpWindow::CurrentPage() const
{
    const QUrl source = m_browser->source();
    return source.isEmpty() ? std::string() : QFileInfo(source.path()).fileName().toStdString();
}

// Asks isHidden, the label's own state, because isVisible would also be false whenever the whole
// window is not shown.
QString CHelpWindow::Notice() const { return m_notice->isHidden() ? QString() : m_notice->text(); }

void CHelpWindow::ShowOnTop()
{
    // A window outside a modal dialog takes no input while the dialog is up:
    // stand on the dialog until it goes.
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing moves if the window is itself the modal one or already its child. A modal dialog
    // that descends from this window is left out too, since the two would become each other's
    // parent.
    if (modal && modal != this && !isAncestorOf(modal) && parentWidget() != modal) {
        // setParent hides the window and can lose its position, so the geometry is saved before
        // and restored after.
        const QRect place = geometry();
        if (m_owner) m_owner->removeEventFilter(this);
        setParent(modal, Qt::Window);
        setGeometry(place);
        m_owner = modal;
        // The filter reports when the dialog hides, so the help can leave it before being deleted
        // along with its parent.
        modal->installEventFilter(this);
    }
    show();
    raise();
    activateWindow();
}

bool CHelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner && event->type() == QEvent::Hide) {
        // The dialog goes: the help stays, on the modal dialog under it if
        // there is one (a message over a dialog), else on its own.
        const bool shown = isVisible();
        const QRect place = geometry();
        QWidget* under = m_owner->parentWidget() ? m_owner->parentWidget()->window() : nullptr;
        // Only a visible modal window is worth standing on; otherwise the help gets no parent. For
        // a message over a dialog, the help moves to the dialog, and off that when it hides in
        // turn.
        if (under && !(under->isVisible() && under->isModal())) under = nullptr;
        // The old dialog must lose the filter before m_owner is overwritten, as no other pointer
        // to it is kept here.
        m_owner->removeEventFilter(this);
        m_owner = under;
        setParent(under, Qt::Window);
        if (under) under->installEventFilter(this);
        setGeometry(place);
        // The change of parent has hidden the window; it comes back only if the user had it open.
        if (shown) show();
    }
    // The event is passed on, so the dialog still gets its own hide event.
    return QWidget::eventFilter(watched, event);
}
