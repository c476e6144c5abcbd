/*
 * Edits one article's part lines on a copy held by the model, which the caller reads through
 * Model() after IDOK. Input goes from the fields through Apply into the model, and the list is
 * then rebuilt from the model. Each rebuild ends in OnItemchangedParts, which brings buttons,
 * fields and preview in line with the selection. Every row carries the index of its line, so row
 * order and line order may differ.
 */
#include "CArticleEditDlg.h"

#include <QPushButton>
#include <algorithm>

#include "CAddFromArticlesDlg.h"
#include "CDataBase.h"
#include "CEdgesOfPartsDlg.h"
#include "COrderEditCatalogue.h"
#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"
#include "ui_CArticleEditDlg.h"

namespace {

constexpr int kHelpArticleEdit = 0x20000 + 109;

QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CArticleEditDlg::CArticleEditDlg(const std::string& article, std::vector<COrder> lines, QWidget* parent)
    : CPartLineDialog(parent), m_ui(std::make_unique<Ui::CArticleEditDlg>()), m_model(article, std::move(lines))
{
    m_ui->setupUi(this);
    SetUpPartLines(kHelpArticleEdit);
    m_model.m_askProperties = [this](COrderEditProps& take) { return AskTakeOver(take); };
    m_editCatalogue = [](int page) { return pDB->EditRef(page, 1); };
    // The output is written after OK alone; on false OnAddFrom leaves the model as it is.
    m_addFrom = [this](std::vector<COrder>& out) {
        CAddFromArticlesDlg dialog(this);
        if (dialog.DoModal() != IDOK) return false;
        out = dialog.Model().SelectedLines();
        return true;
    };
    // The edges dialog gets a one-entry article list with just the name filled in. m_app is read
    // when the dialog opens, so SetApp may be called after construction.
    m_editEdges = [this] {
        CManufactured article;
        article.m_szName = m_model.m_strArticle;
        CEdgesOfPartsDlg dialog(false, {article}, m_model.m_lines, this);
        dialog.SetApp(m_app);
        dialog.DoModal();
    };
    connect(m_ui->btnAddFrom, &QPushButton::clicked, this, &CArticleEditDlg::OnAddFrom);
    // These are the inputs that InvalidatePreview reads while no row is selected. With a selection
    // the preview draws the stored line, so typing does not alter it until the change is applied.
    connect(m_ui->editLength, &QLineEdit::textChanged, this, &CArticleEditDlg::InvalidatePreview);
    connect(m_ui->editWidth, &QLineEdit::textChanged, this, &CArticleEditDlg::InvalidatePreview);
    connect(m_ui->comboFibre, &QComboBox::currentIndexChanged, this, &CArticleEditDlg::InvalidatePreview);
    for (QComboBox* box : m_fields->EdgeBoxes())
        connect(box, &QComboBox::currentIndexChanged, this, &CArticleEditDlg::InvalidatePreview);
}

CArticleEditDlg::~CArticleEditDlg() = default;

void CArticleEditDlg::SetApp(const CVornakApp* app)
{
    m_app = app;
    m_ui->preview->SetApp(app);
}

int CArticleEditDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CArticleEditDlg::OnInitDialog()
{
    setWindowTitle(windowTitle() + " " + Q(m_model.m_strArticle));
    m_ui->btnCatalogues->setIcon(QIcon(QStringLiteral(":/icons/icon5016.svg")));
    m_ui->btnEdges->setIcon(QIcon(QStringLiteral(":/icons/icon5010.svg")));
    m_fields->Bind(UnitSettings(*pDB), 0);
    m_ui->btnDelete->setEnabled(false);
    m_model.m_bSortPartsDesc = false;
    m_fields->ShowSizes();
    CListCtrlSort* list = m_ui->listParts;
    const int w = list->UsableWidth();
    const int right = CListCtrlSort::FmtRight;
    // Title id and width in percent of the usable width, in the order in which RowTexts gives the
    // texts. The shares add up to 96; at a usable width of 500 the first column gets 500 * 9 / 100
    // = 45.
    const std::pair<int, int> columns[] = {{StrId::HeadNo, 9},        {StrId::HeadLength, 18},
                                           {StrId::HeadWidth, 18},    {StrId::HeadQuantity, 12},
                                           {StrId::HeadThickness, 12}, {StrId::HeadFiber, 27}};
    for (size_t i = 0; i < 6; ++i)
        list->InsertColumn(static_cast<int>(i), QString::fromStdString(ColumnTitle(columns[i].first, *pDB)), i == 5 ? CListCtrlSort::FmtLeft : right,
                           w * columns[i].second / 100);
    list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                           CListCtrlSort::ExHeaderDragDrop);
    list->SetSingleSelection(false);
    FillPartList();
    m_fields->FillCombos();
    m_ui->comboFibre->setCurrentIndex(0);
    m_ui->editQuantity->setText("0");
}

// Rebuilds all rows from the model and selects again each line whose number is in `selectNumbers`;
// without numbers no row is selected. The flag covers the row-by-row changes, and one call at the
// end does the update for all of them.
void CArticleEditDlg::FillPartList(const std::vector<std::string>& selectNumbers)
{
    CListCtrlSort* list = m_ui->listParts;
    m_bFilling = true;
    list->DeleteAllItems();
    for (size_t s = 0; s < m_model.m_lines.size(); ++s) {
        const std::vector<std::string> texts =
            CArticleEditModel::RowTexts(m_model.m_lines[s], UnitSettings(*pDB));
        const int row = list->InsertItem(static_cast<int>(s), Q(texts[0]));
        list->SetItemData(row, static_cast<uint32_t>(s) << 16);
        for (size_t c = 1; c < texts.size(); ++c) list->SetItemText(row, static_cast<int>(c), Q(texts[c]));
        if (std::find(selectNumbers.begin(), selectNumbers.end(), m_model.m_lines[s].m_szNumber) !=
            selectNumbers.end())
            list->SetCurSel(row, true);
    }
    m_bFilling = false;
    OnItemchangedParts();
}

std::vector<int> CArticleEditDlg::GetSelectedLines() const { return CPartLineFields::SelectedLines(m_ui->listParts); }

void CArticleEditDlg::InvalidatePreview()
{
    const std::vector<int> lines = GetSelectedLines();
    if (!lines.empty()) {
        // Of several selected lines the last one is drawn.
        const COrder& l = m_model.m_lines[static_cast<size_t>(lines.back())];
        m_ui->preview->SetPart(l.m_fLength, l.m_fWidth, l.m_byFibre,
                               {l.m_abEdge[0] != 0, l.m_abEdge[1] != 0, l.m_abEdge[2] != 0, l.m_abEdge[3] != 0});
        return;
    }
    const auto& boxes = m_fields->EdgeBoxes();
    // A combo box with nothing chosen reports -1, which is turned into fibre 0 here. For the edges
    // both -1 and 0 count as no edge.
    m_ui->preview->SetPart(DialogFields::Number(m_ui->editLength), DialogFields::Number(m_ui->editWidth),
                           std::max(0, m_ui->comboFibre->currentIndex()),
                           {boxes[0]->currentIndex() > 0, boxes[1]->currentIndex() > 0,
                            boxes[2]->currentIndex() > 0, boxes[3]->currentIndex() > 0});
}

void CArticleEditDlg::OnAdd()
{
    COrderEditFields fields;
    if (!m_fields->Read(fields)) return;
    // The selection goes along with the fields, matching the button, which reads Add without a
    // selection and Change with one. If the outcome is not taken, list and fields stay as they
    // are.
    const COrderEditOutcome out = m_model.Apply(fields, GetSelectedLines());
    if (!TakeOutcome(out)) return;
    FillPartList();
    ReadyForNext(out, 8);
}

void CArticleEditDlg::OnDelete()
{
    if (!m_model.DeleteLines(GetSelectedLines())) return;
    // Deleting shifts the lines behind the deleted ones, so the indices stored in the rows are
    // renewed by a full rebuild.
    FillPartList();
}

void CArticleEditDlg::OnItemchangedParts()
{
    std::vector<uint16_t> rows;
    m_ui->listParts->GetIndexSel(&rows);
    // A number belongs to a single line, so its field is closed while two or more rows are
    // selected.
    m_fields->SetNumberEnabled(rows.size() <= 1);
    m_ui->btnAdd->setText(Str(rows.empty() ? StrId::Add : StrId::Change));
    m_ui->btnDelete->setEnabled(!rows.empty());
    if (!rows.empty())
        m_fields->Load(m_model.m_lines[static_cast<size_t>(m_ui->listParts->GetIndexData(m_ui->listParts->GetCurSel()))]);
    InvalidatePreview();
}

void CArticleEditDlg::OnColumnclickParts(int column)
{
    // Length, width, quantity and thickness are sorted in the list alone, and the model's lines
    // keep their order. The number and fibre columns sort the model's lines instead, which makes
    // the stored row indices stale and calls for a rebuild.
    if (column >= 1 && column <= 4) {
        m_ui->listParts->SortList(column);
        return;
    }
    // The selection is noted by part number before the sort, because line indices mean something
    // else afterwards.
    std::vector<std::string> numbers;
    for (int i : GetSelectedLines()) numbers.push_back(m_model.m_lines[static_cast<size_t>(i)].m_szNumber);
    m_model.SortLines(column == 5 ? 5 : 0);
    FillPartList(numbers);
}

void CArticleEditDlg::OnEdges()
{
    if (OrderEditCatalogue::Edges().empty()) {
        KMessageBox(StrId::MsgNoEdging, MsgIcon::Information);
        return;
    }
    if (m_editEdges) m_editEdges();
    // m_editEdges reports no result, so the list is rebuilt after every run of it.
    FillPartList();
}

void CArticleEditDlg::OnAddFrom()
{
    std::vector<COrder> lines;
    if (!m_addFrom || !m_addFrom(lines)) return;
    m_model.AddFrom(lines);
    FillPartList();
}

void CArticleEditDlg::EditCatalogue(int page)
{
    if (!m_editCatalogue || m_editCatalogue(page) == IDCANCEL) return;
    m_fields->FillCombos();
}

// OK closes only if the fields read well, but the values read here are not applied. A line typed
// in and not yet added with the Add button is therefore not among the model's lines.
void CArticleEditDlg::accept()
{
    COrderEditFields fields;
    if (!m_fields->Read(fields)) return;
    QDialog::accept();
}
