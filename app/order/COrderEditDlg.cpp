/*
 * Edits the part lines and articles of an order through a model, with the article list on one side
 * choosing which parts the other list shows. Handlers change the model first and then rebuild the
 * rows from it; choosing an article leads to FillPartList, which ends in OnItemchangedParts. Part
 * rows carry the index of their line, while article rows are known by the name in column 0.
 * m_bFilling marks changes made by the code itself. DoModal has to call Begin before anything is
 * edited, so that Restore can undo the work after Cancel.
 */
#include "COrderEditDlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>
#include <ctime>

#include "CAddArticleProc.h"
#include "CEdgesOfPartsDlg.h"
#include "CDataBase.h"
#include "COrderEditAppHost.h"
#include "COrderEditCatalogue.h"
#include "COrderEditStore.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"
#include "ui_COrderEditDlg.h"

namespace {

constexpr int kHelpOrderEdit = 0x20000 + 110;

QString Str(int id) { return QString::fromStdString(LoadStr(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

int Message(int id, MsgIcon icon, int help = 0)
{
    return KMessageBoxCaption(id, COrderEditModel::kCaption, icon, MsgButtons::Ok, help);
}

}  // namespace

COrderEditDlg::COrderEditDlg(IOrderEditHost& host, QWidget* parent)
    : CPartLineDialog(parent), m_ui(std::make_unique<Ui::COrderEditDlg>()), m_model(host)
{
    m_ui->setupUi(this);
    SetUpPartLines(kHelpOrderEdit);
    m_model.m_askProperties = [this](COrderEditProps& take) { return AskTakeOver(take); };
    // Held as a replaceable function, so EditCatalogue depends only on the result and treats
    // IDCANCEL as nothing changed.
    m_editCatalogue = [](int page) { return pDB->EditRef(page, 1); };
    connect(m_ui->btnAddArticle, &QPushButton::clicked, this, &COrderEditDlg::OnAddArticle);
    connect(m_ui->spinArticleAmount, &QSpinBox::valueChanged, this, &COrderEditDlg::OnChangeMultiplicity);
    connect(m_ui->listArticles, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bFilling) OnItemchangedArticles();
    });
    connect(m_ui->listArticles, &CListCtrlSort::ColumnClicked, this, &COrderEditDlg::OnColumnclickArticles);
}

COrderEditDlg::~COrderEditDlg() = default;

int COrderEditDlg::DoModal()
{
    m_model.Begin();
    OnInitDialog();
    if (exec() == QDialog::Accepted) return IDOK;
    // Edits reach the model while the dialog is still open, so leaving without OK has to put back
    // the state from Begin.
    m_model.Restore();
    return IDCANCEL;
}

// ---- initialisation ----------------------------------------------------------

void COrderEditDlg::OnInitDialog()
{
    setWindowTitle(windowTitle() + " - " + Q(m_strOrderName));
    m_bSortPartsDesc = m_bSortArticlesDesc = 0;
    m_ui->btnCatalogues->setIcon(QIcon(QStringLiteral(":/icons/icon5016.svg")));
    m_ui->btnEdges->setIcon(QIcon(QStringLiteral(":/icons/icon5010.svg")));
    m_fields->Bind(UnitSettings(*pDB), 4);
    // A multiplicity stored above the arrows' range is shown as it is.
    m_ui->spinOrderAmount->setMaximum(std::max(99, m_model.m_nOrderAmount));
    // The maximum has to be raised first, because a spin box cuts a value to its range: a stored
    // 150 would become 99, and accept() would write the 99 back.
    m_ui->spinOrderAmount->setValue(m_model.m_nOrderAmount);
    // The order's multiplicity is locked once there are plans; the article's multiplicity follows
    // the same rule.
    m_ui->spinOrderAmount->setEnabled(!m_model.HasPlans());
    m_ui->spinArticleAmount->setEnabled(false);
    m_fields->ShowSizes();
    m_ui->comboFibre->setCurrentIndex(0);
    m_fields->FillCombos();
    m_ui->btnEdges->setEnabled(!m_model.Lines().empty());
    SetUpColumns();
    // Without a material no part line can be described, so the lists stay empty and locked until
    // EditCatalogue finds one in the combo box.
    const bool materials = m_ui->comboMaterial->count() > 0;
    EnableEditing(materials);
    if (materials) {
        FillArticleList();
        FillPartList();
    }
}

void COrderEditDlg::SetUpColumns()
{
    auto columns = [this](CListCtrlSort* list, const std::vector<std::tuple<int, int, int>>& columnsWanted) {
        const int w = list->UsableWidth();
        for (size_t i = 0; i < columnsWanted.size(); ++i) {
            const auto [title, percent, format] = columnsWanted[i];
            // The width is a percentage of the usable width, rounded down: at 1000 a share of 12
            // gives 120. The part columns add up to 97 percent and the article columns to 100.
            list->InsertColumn(static_cast<int>(i), QString::fromStdString(ColumnTitle(title, *pDB)), format,
                               w * percent / 100);
        }
        list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                               CListCtrlSort::ExHeaderDragDrop);
    };
    const int right = CListCtrlSort::FmtRight;
    const int left = CListCtrlSort::FmtLeft;
    columns(m_ui->listArticles, {{StrId::HeadArticle, 70, right}, {StrId::HeadQuantity, 30, right}});
    columns(m_ui->listParts, {{StrId::HeadNo, 7, right},
                              {StrId::HeadLength, 12, right},
                              {StrId::HeadWidth, 12, right},
                              {StrId::HeadQuantity, 12, right},
                              {StrId::HeadThickness, 12, right},
                              {StrId::HeadFiber, 21, left},
                              {StrId::HeadMaterial, 21, left}});
    // CurrentArticle relies on a single chosen article, whereas Change and Delete work on several
    // part lines at once.
    m_ui->listArticles->SetSingleSelection(true);
    m_ui->listParts->SetSingleSelection(false);
}

void COrderEditDlg::EnableEditing(bool enable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->listParts, m_ui->listArticles, m_ui->btnAdd,
                                                      m_ui->btnDelete, m_ui->btnAddArticle})
        w->setEnabled(enable);
    // Only switching off is handled here for these two. Whether they may be switched on depends on
    // the chosen article and on there being lines, so the callers decide that.
    if (!enable) {
        m_ui->spinArticleAmount->setEnabled(false);
        m_ui->btnEdges->setEnabled(false);
    }
}

// ---- the lists ------------------------------------------------------------------

std::string COrderEditDlg::CurrentArticle() const
{
    const int row = m_ui->listArticles->GetCurSel();
    // No selection counts as the loose parts, so callers get a usable article name in either case.
    if (row < 0) return COrderEditModel::LooseArticle();
    return m_ui->listArticles->GetItemText(row, 0).toStdString();
}

void COrderEditDlg::SelectArticleRow(int row)
{
    // The two selection changes are kept silent and the handler is called once afterwards;
    // otherwise the parts could be filled for the moment in which no article is selected.
    m_bFilling = true;
    m_ui->listArticles->SetCurSel(-1, false);
    m_ui->listArticles->SetCurSel(row, true);
    m_bFilling = false;
    OnItemchangedArticles();
}

void COrderEditDlg::FillArticleList()
{
    CListCtrlSort* list = m_ui->listArticles;
    m_bFilling = true;
    list->DeleteAllItems();
    const std::vector<std::string> rows = m_model.ArticleRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = list->InsertItem(static_cast<int>(i), Q(rows[i]));
        // Row 0 stands for the loose parts and gets no quantity.
        if (i > 0) list->SetItemText(row, 1, Q(COrderEditModel::FormatAmount(m_model.ArticleAmount(rows[i]))));
    }
    m_bFilling = false;
    list->setEnabled(m_model.HasArticleLines());
    // Selecting row 0 also refills the part list, so it has to come after the new rows are in
    // place.
    SelectArticleRow(0);
    m_ui->spinArticleAmount->setEnabled(false);
}

void COrderEditDlg::FillPartList()
{
    CListCtrlSort* list = m_ui->listParts;
    m_bFilling = true;
    list->DeleteAllItems();
    // The repair comes before any row text is made, so that the rows show the lines as they are
    // afterwards.
    if (m_model.RepairMaterials()) Message(StrId::MsgInvalidFile, MsgIcon::Stop);
    const std::vector<int> lines = m_model.LinesOf(CurrentArticle());
    for (size_t i = 0; i < lines.size(); ++i) SetPartRow(static_cast<int>(i), lines[i]);
    m_bFilling = false;
    OnItemchangedParts();
}

void COrderEditDlg::SetPartRow(int row, int line)
{
    CListCtrlSort* list = m_ui->listParts;
    const std::vector<std::string> texts =
        COrderEditModel::RowTexts(m_model.Lines()[static_cast<size_t>(line)], UnitSettings(*pDB));
    if (row >= list->GetItemCount()) {
        row = list->InsertItem(row, Q(texts[0]));
        list->SetItemData(row, static_cast<uint32_t>(line) << 16);
    }
    for (size_t c = 0; c < texts.size(); ++c) list->SetItemText(row, static_cast<int>(c), Q(texts[c]));
}

std::vector<int> COrderEditDlg::GetSelectedLines() const { return CPartLineFields::SelectedLines(m_ui->listParts); }

// ---- handlers ---------------------------------------------------------------------

void COrderEditDlg::OnAdd()
{
    COrderEditFields fields;
    if (!m_fields->Read(fields)) return;
    // The selected lines and the current article go along together: with lines selected the button
    // reads Change, with none it reads Add.
    const COrderEditOutcome out = m_model.Apply(fields, GetSelectedLines(), CurrentArticle());
    if (!TakeOutcome(out)) return;
    // The rows are rebuilt after a successful change, because new lines need rows and changed ones
    // new texts. A failed reading or a refused outcome returns earlier and leaves list and
    // selection alone.
    FillPartList();
    m_ui->btnEdges->setEnabled(true);
    ReadyForNext(out);
}

void COrderEditDlg::OnDelete()
{
    const int articleRow = m_ui->listArticles->GetCurSel();
    const std::vector<int> lines = GetSelectedLines();
    // What is deleted depends on the part list: selected lines go alone, but with none selected
    // the whole current article is passed for deletion.
    const COrderEditOutcome out =
        lines.empty() ? m_model.DeleteArticle(CurrentArticle()) : m_model.DeleteLines(lines);
    // The model can ask for the selection to be dropped even when it changed nothing, so this
    // comes before the test for a change.
    if (out.clearSelection) m_ui->listParts->SetCurSel(-1, false);
    if (!out.changed) return;
    FillArticleList();
    // The refill has moved the selection to row 0, so the old position is chosen again if it still
    // exists. From row 2 of three, a deleted article leaves rows 0 and 1, and the selection stays
    // on row 0.
    if (articleRow > 0 && articleRow < m_ui->listArticles->GetItemCount()) SelectArticleRow(articleRow);
    m_ui->btnEdges->setEnabled(!m_model.Lines().empty());
}

void COrderEditDlg::OnAddArticle()
{
    // The function is set by whoever opens the dialog; without it the button does nothing.
    if (!m_addArticle) return;
    m_addArticle();
    FillArticleList();
    FillPartList();
    m_ui->btnEdges->setEnabled(!m_model.Lines().empty());
}

void COrderEditDlg::OnEdges()
{
    // With an empty edging catalogue there would be nothing to choose, so a message is shown
    // instead of the edge dialog.
    if (OrderEditCatalogue::Edges().empty()) {
        Message(StrId::MsgNoEdging, MsgIcon::Information, kHelpOrderEdit);
        return;
    }
    if (m_editEdges) m_editEdges();
    // The edge dialog writes into the same part lines, and its changes stay however it is closed,
    // so the rows are always built again.
    FillPartList();
}

void COrderEditDlg::OnChangeMultiplicity(int value)
{
    const int row = m_ui->listArticles->GetCurSel();
    // A value set while m_bFilling is on comes from the dialog itself and must not be written to
    // the article. Row 0, the loose parts, has no multiplicity to store.
    if (m_bFilling || row <= 0) return;
    m_nArticleAmount = value;
    if (m_model.SetArticleAmount(CurrentArticle(), value))
        m_ui->listArticles->SetItemText(row, 1, Q(COrderEditModel::FormatAmount(value)));
}

void COrderEditDlg::OnItemchangedArticles()
{
    FillPartList();
    const int row = m_ui->listArticles->GetCurSel();
    if (row <= 0) {
        // Loose parts have no multiplicity: the field shows none, not the
        // article's chosen before.
        m_bFilling = true;
        m_ui->spinArticleAmount->setSpecialValueText(QStringLiteral(" "));
        m_ui->spinArticleAmount->setMinimum(0);
        m_ui->spinArticleAmount->setValue(0);
        m_bFilling = false;
        m_ui->spinArticleAmount->setEnabled(false);
        return;
    }
    m_ui->spinArticleAmount->setMinimum(1);
    const std::string article = CurrentArticle();
    // A name without article record shows 1 and cannot be changed here.
    m_ui->spinArticleAmount->setEnabled(!m_model.HasPlans() && m_model.Article(article) != nullptr);
    m_nArticleAmount = m_model.ArticleAmount(article);
    m_bFilling = true;
    // The range is widened before the value is set, or a stored 1500 would be cut to 999.
    m_ui->spinArticleAmount->setMaximum(std::max(999, m_nArticleAmount));
    m_ui->spinArticleAmount->setValue(m_nArticleAmount);
    m_bFilling = false;
    m_fields->Clear();
}

void COrderEditDlg::OnItemchangedParts()
{
    std::vector<uint16_t> rows;
    m_ui->listParts->GetIndexSel(&rows);
    // A part number can belong to one line only, so the field is locked when several are selected.
    m_fields->SetNumberEnabled(rows.size() <= 1);
    m_ui->btnAdd->setText(Str(rows.empty() ? StrId::Add : StrId::Change));
    // The fields are loaded from the line stored with the current row, not from the line with the
    // row's number, since sorting moves rows but not lines.
    if (!rows.empty())
        m_fields->Load(m_model.Lines()[static_cast<size_t>(m_ui->listParts->GetIndexData(m_ui->listParts->GetCurSel()))]);
}

void COrderEditDlg::OnColumnclickParts(int column)
{
    CListCtrlSort* list = m_ui->listParts;
    // Columns 1 to 4 hold length, width, quantity and thickness and are sorted by the control
    // itself. The number, fibre and material columns go through TextOrder below.
    if (column >= 1 && column <= 4) {
        list->SortList(column);
        return;
    }
    // Text columns: the rows are put in order, each keeping its line.
    std::vector<std::string> texts;
    std::vector<int> lines;
    std::vector<bool> selected;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        texts.push_back(list->GetItemText(row, column).toStdString());
        lines.push_back(list->GetIndexData(row));
        selected.push_back(list->CheckSel(row) != 0);
    }
    const std::vector<int> order = COrderEditModel::TextOrder(texts, m_bSortPartsDesc != 0);
    m_bSortPartsDesc = !m_bSortPartsDesc;
    m_bFilling = true;
    // Texts, lines and selection were collected above because they are lost here.
    list->DeleteAllItems();
    for (size_t i = 0; i < order.size(); ++i) {
        SetPartRow(static_cast<int>(i), lines[static_cast<size_t>(order[i])]);
        // The selection follows the line to its new row. The selected lines remain the same, so
        // the input fields are not loaded again and keep what was typed.
        if (selected[static_cast<size_t>(order[i])]) list->SetCurSel(static_cast<int>(i), true);
    }
    m_bFilling = false;
}

void COrderEditDlg::OnColumnclickArticles(int column)
{
    CListCtrlSort* list = m_ui->listArticles;
    if (column == 1) {
        list->SortList(1);
        return;
    }
    const std::string current = CurrentArticle();
    std::vector<std::string> names;
    // Starts at row 1, so the first row keeps its place above the sorted names.
    for (int row = 1; row < list->GetItemCount(); ++row) names.push_back(list->GetItemText(row, 0).toStdString());
    const std::vector<int> order = COrderEditModel::TextOrder(names, m_bSortArticlesDesc != 0);
    m_bSortArticlesDesc = !m_bSortArticlesDesc;
    m_bFilling = true;
    int selectRow = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string& name = names[static_cast<size_t>(order[i])];
        const int row = static_cast<int>(i) + 1;
        // Rows are overwritten in place rather than moved. That is enough because article rows
        // carry no data of their own, and the quantity is fetched again by name.
        list->SetItemText(row, 0, Q(name));
        list->SetItemText(row, 1, Q(COrderEditModel::FormatAmount(m_model.ArticleAmount(name))));
        // Follows the current article to its new row; if its name is not among the sorted ones,
        // row 0 is selected.
        if (name == current) selectRow = row;
    }
    list->SetCurSel(-1, false);
    list->SetCurSel(selectRow, true);
    m_bFilling = false;
}

void COrderEditDlg::EditCatalogue(int page)
{
    if (!m_editCatalogue || m_editCatalogue(page) == IDCANCEL) return;
    // The combo boxes are refilled first, because the material count tested next comes from them.
    // While it is zero the dialog stays locked.
    m_fields->FillCombos();
    if (m_ui->comboMaterial->count() == 0) return;
    EnableEditing(true);
    m_ui->btnEdges->setEnabled(!m_model.Lines().empty());
    FillArticleList();
    FillPartList();
}

void COrderEditDlg::accept()
{
    m_model.m_nOrderAmount = m_ui->spinOrderAmount->value();
    if (!m_model.CheckOrderAmount()) {
        m_ui->spinOrderAmount->setFocus();
        return;
    }
    COrderEditFields fields;
    // The fields are read only as a check, and OK is refused when they cannot be read. The values
    // are not used, so a line typed but not added does not enter the order.
    if (!m_fields->Read(fields)) return;
    QDialog::accept();
}

int EditCurrentOrder(CVornakApp& app, QWidget* parent, std::function<std::vector<CCart*>()> openPlans)
{
    COrderEditAppHost host(app, std::move(openPlans));
    COrderEditDlg dialog(host, parent);
    dialog.m_strOrderName = app.m_strOrderName;
    // An order without parts starts with fresh information: a multiplicity of 1 and the same
    // moment for creation and last change.
    if (app.m_orderParts.empty()) {
        const auto now = static_cast<uint32_t>(std::time(nullptr));
        app.m_orderInfo = CInfo();
        app.m_orderInfo.m_nAmount = 1;
        app.m_orderInfo.m_tCreate = app.m_orderInfo.m_tChange = now;
    }
    dialog.Model().m_nOrderAmount = app.m_orderInfo.m_nAmount;
    // The dialog edits its own copy of the articles; the application's list is passed on for
    // storing only after OK.
    dialog.Model().m_arArticles = app.m_articles;
    dialog.m_nArticleAmount = 1;
    // Capturing the dialog and the application by reference is sound because the function is
    // called only while DoModal runs, inside the lifetime of both.
    dialog.m_addArticle = [&app, &dialog] { AddArticleToOrder(app, dialog.Model(), &dialog); };
    dialog.m_editEdges = [&app, &dialog] {
        // The articles are passed by value, only to build the tree, but the part lines by
        // reference, so Apply reaches the order's own lines at once.
        CEdgesOfPartsDlg edges(true, dialog.Model().m_arArticles, dialog.Model().Host().OrderParts(), &dialog);
        edges.SetApp(&app);
        edges.DoModal();
    };
    // DoModal has already restored the model by this point, so Cancel returns without storing.
    if (dialog.DoModal() != IDOK) return IDCANCEL;
    StoreOrderEdit(dialog.Model(), app.m_strOrderName, app.m_strOrderInfo, app.m_orderInfo, app.m_articles);
    // Storing marked the order opened; a new order was not marked before.
    app.NoteOrderMarkedOpened();
    return IDOK;
}
