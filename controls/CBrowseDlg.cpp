/*
 * Lets the user pick a folder from a tree, by typing its path or by making a new one. Selecting an
 * item copies its path to m_strPath and the edit; accept reads the edit back, so a typed path
 * counts whatever the tree shows. Each item carries its full path under kPathRole, from which its
 * children are read. DoModal must come first, since OnInitDialog makes the model that the tree
 * methods use.
 */
#include "CBrowseDlg.h"

#include <QApplication>
#include <QPushButton>

#include "CCreateFolderDlg.h"
#include "KPlatform.h"
#include "ui_CBrowseDlg.h"

namespace {

constexpr int kHelpSelectFolder = 0x20000 + 201;
constexpr int kPathRole = Qt::UserRole;

std::string ItemPath(const QTreeWidgetItem* item)
{
    return item->data(0, kPathRole).toString().toStdString();
}

// Shows the wait cursor for as long as it lives.
struct WaitCursor {
    // Override cursors form a stack, so each one set needs one restore; the destructor does it on
    // every way out.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CBrowseDlg::CBrowseDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CBrowseDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CBrowseDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CBrowseDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpSelectFolder); });
    connect(m_ui->tree, &QTreeWidget::itemExpanded, this, &CBrowseDlg::OnItemExpanded);
    connect(m_ui->tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnSelChanged(current); });
    connect(m_ui->tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OnDblClk(item); });
    connect(m_ui->btnUp, &QToolButton::clicked, this, &CBrowseDlg::OnUp);
    connect(m_ui->btnNewFolder, &QToolButton::clicked, this, &CBrowseDlg::OnCreateFolder);
}

CBrowseDlg::~CBrowseDlg() = default;

int CBrowseDlg::DoModal(unsigned showAll)
{
    m_nShowAll = showAll;
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

QIcon CBrowseDlg::Image(int index) const
{
    // The pictures live in the resource library, which every program of
    // ours loads; they are found by their resource path.
    return QIcon(QStringLiteral(":/icons/icon%1.svg").arg(kBrowseIconIds[index]));
}

void CBrowseDlg::OnInitDialog()
{
    const WaitCursor wait;
    m_strPath = CFolderBrowseModel::WithTrailingSlash(m_strPath);
    m_strSavedPath = m_strPath;
    m_ui->editPath->setText(QString::fromStdString(m_strPath));
    // Made anew at each opening, because the show-all flag may have changed.
    m_model = std::make_unique<CFolderBrowseModel>(m_nShowAll != 0);
    if (!m_roots.empty()) m_model->SetRoots(m_roots);

    m_ui->btnNewFolder->setIcon(Image(kImageNewFolder));
    m_ui->btnUp->setIcon(Image(kImageUp));
    m_ui->tree->clear();
    for (const CFolderRoot& root : m_model->Roots()) {
        auto* item = new QTreeWidgetItem(m_ui->tree, {QString::fromStdString(root.path)});
        item->setData(0, kPathRole, QString::fromStdString(root.path));
        item->setIcon(0, Image(root.image));
        // Read at once, so that a root shows its expand button before it is first opened.
        AddItemTree(root.path, item);
    }
    ExpandCurrentPath();
}

void CBrowseDlg::AddItemTree(const std::string& path, QTreeWidgetItem* parent)
{
    for (const CFolderEntry& entry : m_model->SubFolders(path)) {
        // Given a parent, the item goes to the end, so the tree keeps the order SubFolders
        // returns. ChildNamed relies on that order to place a new folder.
        auto* item = new QTreeWidgetItem(parent, {QString::fromStdString(entry.name)});
        item->setData(0, kPathRole, QString::fromStdString(CFolderBrowseModel::JoinPath(path, entry.name)));
        QIcon icon;
        icon.addPixmap(Image(entry.image).pixmap(16, 16), QIcon::Normal);
        icon.addPixmap(Image(entry.selectedImage).pixmap(16, 16), QIcon::Selected);
        item->setIcon(0, icon);
    }
}

void CBrowseDlg::OnItemExpanded(QTreeWidgetItem* item)
{
    // One level ahead: a child shows an expand button exactly when it has
    // sub-folders, and each folder is read at most until it has some.
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->childCount() == 0) AddItemTree(ItemPath(child), child);
    }
}

QTreeWidgetItem* CBrowseDlg::ChildNamed(QTreeWidgetItem* parent, const std::string& name)
{
    const QString text = QString::fromStdString(name);
    int at = 0;
    for (; at < parent->childCount(); ++at) {
        const QString other = parent->child(at)->text(0);
        if (other == text) return parent->child(at);
        // Order is by name without regard to case, then by exact text. With Alpha, beta and Gamma
        // present, "delta" stops at Gamma and goes in at position 2.
        const int order = other.compare(text, Qt::CaseInsensitive);
        if (order > 0 || (order == 0 && other > text)) break;
    }
    // Made since the parent was read (a new folder): add it in its place.
    auto* item = new QTreeWidgetItem({text});
    item->setData(0, kPathRole, QString::fromStdString(CFolderBrowseModel::JoinPath(ItemPath(parent), name)));
    QIcon icon;
    icon.addPixmap(Image(kImageFolder).pixmap(16, 16), QIcon::Normal);
    icon.addPixmap(Image(kImageFolderSelected).pixmap(16, 16), QIcon::Selected);
    item->setIcon(0, icon);
    parent->insertChild(at, item);
    return item;
}

void CBrowseDlg::ExpandCurrentPath()
{
    const CFolderMatch match = m_model->MatchPath(m_strPath);
    if (match.root < 0 || match.root >= m_ui->tree->topLevelItemCount()) return;
    QTreeWidgetItem* item = m_ui->tree->topLevelItem(match.root);
    for (const std::string& name : match.names) {
        // Expanding comes before the step down: it triggers OnItemExpanded, which reads the
        // folders below each child. Otherwise ChildNamed would add the one name to an unread
        // folder, which would then count as read and never show its other sub-folders.
        item->setExpanded(true);
        item = ChildNamed(item, name);
    }
    SelectItem(item);
}

void CBrowseDlg::SelectItem(QTreeWidgetItem* item)
{
    // This also updates m_strPath and the edit, through OnSelChanged.
    m_ui->tree->setCurrentItem(item);
    item->setExpanded(true);
    m_ui->tree->scrollToItem(item);
    m_ui->tree->setFocus();
}

void CBrowseDlg::OnSelChanged(QTreeWidgetItem* current)
{
    // The signal also comes when no item is current any more, as when the tree is cleared; the
    // path must then stay.
    if (!current) return;
    m_strPath = ItemPath(current);
    m_ui->editPath->setText(QString::fromStdString(m_strPath));
}

void CBrowseDlg::OnDblClk(QTreeWidgetItem* item)
{
    // A folder without sub-folders is chosen; others open or close (the
    // tree's own double-click).
    if (item && item->childCount() == 0) accept();
}

void CBrowseDlg::OnUp()
{
    QTreeWidgetItem* current = m_ui->tree->currentItem();
    // At a top item or with nothing selected there is no level up: nothing changes.
    if (current && current->parent()) SelectItem(current->parent());
}

void CBrowseDlg::OnCreateFolder()
{
    // The new folder goes into the folder the edit shows.
    const std::string folder = m_ui->editPath->text().toStdString();
    CCreateFolderDlg dialog(this);
    dialog.m_strFolder = folder;
    if (dialog.DoModal() != IDOK || dialog.m_strName.empty()) return;
    std::string created;
    if (!CFolderBrowseModel::CreateFolder(folder, dialog.m_strName, created)) return;
    m_strPath = created;
    m_ui->editPath->setText(QString::fromStdString(m_strPath));
    // The new folder is not in the tree yet; ChildNamed adds it on the way down.
    ExpandCurrentPath();
}

// The OK button and a double-click both come through here, so either choice is checked. On refusal
// the dialog stays open, with m_strPath in the edit and the focus there.
void CBrowseDlg::accept()
{
    m_strPath = m_ui->editPath->text().toStdString();
    if (!CFolderBrowseModel::AcceptPath(m_strPath, m_strSavedPath)) {
        m_ui->editPath->setText(QString::fromStdString(m_strPath));
        m_ui->editPath->setFocus();
        return;
    }
    QDialog::accept();
}
