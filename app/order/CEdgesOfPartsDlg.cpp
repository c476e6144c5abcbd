/*
 * Shows part lines in a check-box tree and gives the edging chosen in four side lists to the
 * ticked ones. The selected part decides what the lists and the preview show, while the ticks
 * decide which lines Apply is asked to change. Boxes() fixes the side order top, bottom, left,
 * right, and the side arrays passed to and from the model follow it.
 */
#include "CEdgesOfPartsDlg.h"

#include <QComboBox>
#include <QPushButton>

#include "CDataBase.h"
#include "COrderEditCatalogue.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"
#include "ui_CEdgesOfPartsDlg.h"

namespace {
constexpr int kHelpEdges = 0x20000 + 111;
}  // namespace

CEdgesOfPartsDlg::CEdgesOfPartsDlg(bool order, std::vector<CManufactured> articles, std::vector<COrder>& parts,
                                   QWidget* parent)
    : QDialog(parent), m_model(order, std::move(articles), parts), m_ui(std::make_unique<Ui::CEdgesOfPartsDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnApply, &QPushButton::clicked, this, &CEdgesOfPartsDlg::OnApply);
    connect(m_ui->btnHelp, &QPushButton::clicked, this, [] { Platform().ShowHelp(kHelpEdges); });
    connect(m_ui->treeParts, &QTreeWidget::itemSelectionChanged, this, &CEdgesOfPartsDlg::OnSelchangedTree);
}

CEdgesOfPartsDlg::~CEdgesOfPartsDlg() = default;

void CEdgesOfPartsDlg::SetApp(const CVornakApp* app) { m_ui->preview->SetApp(app); }

std::array<QComboBox*, 4> CEdgesOfPartsDlg::Boxes() const
{
    return {m_ui->comboEdgeTop, m_ui->comboEdgeBottom, m_ui->comboEdgeLeft, m_ui->comboEdgeRight};
}

int CEdgesOfPartsDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CEdgesOfPartsDlg::OnInitDialog()
{
    std::vector<COrderCatalogueEntry> edges = OrderEditCatalogue::Edges();
    OrderEditCatalogue::SortByName(edges);
    for (QComboBox* box : Boxes()) {
        box->clear();
        // "- no edge -" stays at position 0 of the sorted list.
        box->addItem(QString::fromStdString(LoadStr(StrId::NoEdge)), -1);
        for (const COrderCatalogueEntry& e : edges) box->addItem(QString::fromStdString(e.name), e.index);
        box->setCurrentIndex(0);
        box->setEnabled(false);
    }
    m_nodes = m_model.BuildTree(UnitSettings(*pDB));
    m_ui->treeParts->SetNodes(m_nodes);
}

void CEdgesOfPartsDlg::OnSelchangedTree()
{
    const int line = m_ui->treeParts->SelectedData();
    const std::array<QComboBox*, 4> boxes = Boxes();
    if (line < 0) {
        for (QComboBox* box : boxes) {
            box->setCurrentIndex(0);
            box->setEnabled(false);
        }
        m_ui->preview->Clear();
        return;
    }
    const std::array<int, 4> sides = m_model.SideEdges(line);
    std::array<bool, 4> edged{};
    for (size_t k = 0; k < 4; ++k) {
        boxes[k]->setEnabled(true);
        // An unedged side is negative and goes to position 0. For an index the catalogue does not
        // list, findData gives -1, which also falls back to 0 and is drawn unedged.
        const int at = sides[k] < 0 ? 0 : boxes[k]->findData(sides[k]);
        boxes[k]->setCurrentIndex(at < 0 ? 0 : at);
        edged[k] = at > 0;
    }
    const COrder& l = (*m_model.m_pParts)[static_cast<size_t>(line)];
    m_ui->preview->SetPart(l.m_fLength, l.m_fWidth, l.m_byFibre, edged);
}

void CEdgesOfPartsDlg::OnApply()
{
    m_ui->treeParts->ReadTicks(m_nodes);
    std::array<int, 4> sides{};
    const std::array<QComboBox*, 4> boxes = Boxes();
    // Position 0 means no edging and becomes -1: boxes at 0, 2, 0, 0 give -1, the index held at
    // position 2, -1, -1.
    for (size_t k = 0; k < 4; ++k) sides[k] = boxes[k]->currentIndex() > 0 ? boxes[k]->currentData().toInt() : -1;
    // When Apply returns false the ticks stay for another try; otherwise they are cleared and the
    // lists are read again from the model.
    if (!m_model.Apply(CheckTree::TickedData(m_nodes), sides)) return;
    m_ui->treeParts->ClearTicks();
    OnSelchangedTree();
}
