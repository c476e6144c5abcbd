/*
 * Lets the user choose, name or delete a saved article, then loads it for the order or for
 * editing. The dialog itself yields just a name and an information text; RunArticleList reads,
 * edits and writes the article around it. The model keeps names and information in two parallel
 * arrays, and each row stores its index into them. While the code changes rows itself, m_bFilling
 * keeps the list's signals away from the edit fields.
 */
#include "CArticleListDlg.h"
#include "RcrStringIds.h"

#include <QPushButton>
#include <ctime>
#include <filesystem>

#include "CAddFromArticlesModel.h"
#include "CArticleEditDlg.h"
#include "CDataBase.h"
#include "CListCtrlSort.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "ui_CArticleListDlg.h"

namespace {

constexpr int kHelpArticles = 0x20000 + 120;

QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CArticleListDlg::CArticleListDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CArticleListDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CArticleListDlg::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CArticleListDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(kHelpArticles); });
    connect(m_ui->btnDelete, &QPushButton::clicked, this, &CArticleListDlg::OnDelete);
    // Without the flag, a signal raised during a refill would be handled like a user's click, and
    // with no row selected that clears the name and information fields.
    connect(m_ui->listArticles, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bFilling) OnItemchangedList();
    });
    connect(m_ui->listArticles, &CListCtrlSort::ColumnClicked, this, &CArticleListDlg::OnColumnclickList);
    connect(m_ui->listArticles, &CListCtrlSort::ItemDoubleClicked, this, [this](int) { accept(); });
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

CArticleListDlg::~CArticleListDlg() = default;

int CArticleListDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CArticleListDlg::OnInitDialog()
{
    m_model.LoadArticles();
    CListCtrlSort* list = m_ui->listArticles;
    list->SetImageList({QIcon(QStringLiteral(":/icons/icon5015.svg"))});
    list->InsertColumn(0, Str(StrId::HeadArticle), CListCtrlSort::FmtLeft, 180);
    list->InsertColumn(1, Str(StrId::HeadAdditionalInfo), CListCtrlSort::FmtLeft, 390);
    list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                           CListCtrlSort::ExHeaderDragDrop);
    list->SetSingleSelection(true);
    m_model.m_bSortDesc = 0;
    // Sorting comes before FillList, since each row takes its index from the array order at that
    // moment.
    m_model.SortArticles(0);
    FillList();
    m_ui->btnDelete->setEnabled(false);
    m_ui->editName->clear();
    m_ui->editInfo->clear();
    // In this state OK is switched off and the name field carries a notice. The notice must be set
    // after the fields are cleared above, or it would be wiped.
    if (m_model.OnlyCancel()) {
        m_ui->editName->setEnabled(false);
        m_ui->editInfo->setEnabled(false);
        m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        m_ui->editName->setText(Str(CArticleListModel::kListEmpty));
    }
}

void CArticleListDlg::FillList()
{
    CListCtrlSort* list = m_ui->listArticles;
    m_bFilling = true;
    list->DeleteAllItems();
    for (size_t i = 0; i < m_model.m_arName.size(); ++i) {
        const int row = list->InsertItem(static_cast<int>(i), Q(m_model.m_arName[i]), 0);
        // The array index goes into the upper 16 bits, so entry 2 is stored as 0x20000.
        list->SetItemData(row, static_cast<uint32_t>(i) << 16);
        list->SetItemText(row, 1, Q(m_model.m_arInfo[i]));
    }
    m_bFilling = false;
}

void CArticleListDlg::OnItemchangedList()
{
    CListCtrlSort* list = m_ui->listArticles;
    const int row = list->GetCurSel();
    if (row < 0) {
        m_ui->editName->clear();
        m_ui->editInfo->clear();
        m_ui->btnDelete->setEnabled(false);
        return;
    }
    const auto k = static_cast<size_t>(list->GetIndexData(row));
    m_ui->btnDelete->setEnabled(true);
    m_ui->editName->setText(Q(m_model.m_arName[k]));
    m_ui->editInfo->setText(Q(m_model.m_arInfo[k]));
}

void CArticleListDlg::OnColumnclickList(int column)
{
    CListCtrlSort* list = m_ui->listArticles;
    const int row = list->GetCurSel();
    // Sorting reorders the arrays and the refill drops every row, so the selected article is
    // remembered by name and looked up again afterwards.
    const QString selected = row >= 0 ? list->GetItemText(row, 0) : QString();
    m_model.SortArticles(column == 1 ? 1 : 0);
    FillList();
    for (int r = 0; !selected.isEmpty() && r < list->GetItemCount(); ++r)
        if (list->GetItemText(r, 0) == selected) {
            // The row is selected under the flag so that the fields are not loaded again; a name
            // or information text typed since the click survives the sort.
            m_bFilling = true;
            list->SetCurSel(r, true);
            m_bFilling = false;
            list->EnsureVisible(r);
            break;
        }
}

void CArticleListDlg::OnDelete()
{
    CListCtrlSort* list = m_ui->listArticles;
    const int row = list->GetCurSel();
    if (row < 0) return;
    const int k = list->GetIndexData(row);
    // If the model does not delete the article, its row stays too.
    if (!m_model.Delete(k)) return;
    m_bFilling = true;
    list->DeleteItem(row);
    // The rows behind the deleted entry still hold their old indices. After entry 2 is gone, the
    // row that held 3 has to hold 2, or later clicks would show the wrong article.
    list->MoveIndexData(k);
    m_bFilling = false;
    // The signals were held back during the deletion, so the fields and the button are updated
    // here.
    OnItemchangedList();
    if (m_model.m_arName.empty()) m_ui->btnDelete->setEnabled(false);
}

void CArticleListDlg::accept()
{
    std::string name = m_ui->editName->text().toStdString();
    // A name that fails the check keeps the dialog open with the focus on it. One that passes is
    // written back to the field below, as the check may have altered it.
    if (!CArticleListModel::CheckName(name)) {
        m_ui->editName->setFocus();
        return;
    }
    m_strName = name;
    m_strInfo = m_ui->editInfo->text().toStdString();
    m_ui->editName->setText(Q(name));
    QDialog::accept();
}

// Reading has three outcomes: the article is read, its .kvi file exists but cannot be read, or
// there is no such file and the name is taken as new. The second ends with a message, and the
// third goes on with an empty article.
int RunArticleList(CVornakApp& app, bool forAdding, QWidget* parent)
{
    // Cleared before the dialog opens, so every way out except success leaves the caller with no
    // parts.
    if (forAdding) app.m_articleParts.clear();
    CArticleListDlg list(parent);
    list.m_bAddToOrder = forAdding ? 1 : 0;
    // OK with an empty name counts as Cancel.
    if (list.DoModal() != IDOK || list.m_strName.empty()) return IDCANCEL;
    const std::string name = list.m_strName;
    std::vector<COrder> lines;
    CInfo header;
    if (pDB->ReadOrderData(name, CDataBase::kModeArticle)) {
        pDB->GetOrderData(lines);
        pDB->GetOrderData(&header);
    } else if (std::error_code ec; std::filesystem::exists(pDB->DbPath(name + ".kvi"), ec)) {
        // A damaged article is neither added nor overwritten by an empty one.
        KMessageBox(CAddFromArticlesModel::kMsgNotRead, MsgIcon::Information, MsgButtons::Ok, 0, name);
        return IDCANCEL;
    } else {
        // A new article starts with equal creation and change times and no lines. When adding to
        // an order, it therefore ends at the message for an article without parts.
        header = CInfo();
        header.m_tCreate = header.m_tChange = static_cast<uint32_t>(std::time(nullptr));
        lines.clear();
    }
    if (forAdding) {
        if (lines.empty()) {
            KMessageBox(StrId::MsgArticleNoParts, MsgIcon::Information);
            return IDCANCEL;
        }
        app.m_articleParts = lines;
        return IDOK;
    }
    // The editor works on its own copy, so the lines to store are taken from its model and not
    // from `lines`.
    CArticleEditDlg editor(name, lines, parent);
    editor.SetApp(&app);
    if (editor.DoModal() != IDOK) return IDCANCEL;
    header.m_tChange = static_cast<uint32_t>(std::time(nullptr));
    // The creation time stays as read and only the change time is renewed. The information text
    // comes from the list dialog, so a change typed there is stored only if the editor also ends
    // with OK. A failed write is reported as IDCANCEL.
    if (!pDB->WriteOrderData(name, list.m_strInfo, header, {}, editor.Model().m_lines, CDataBase::kModeArticle))
        return IDCANCEL;
    return IDOK;
}
