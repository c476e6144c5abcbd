/*
 * Shows a model with two lists and passes the user's actions on to it. A button click, a row
 * change or a focus change runs one model operation, after which the whole window is filled again
 * from the model. List signals are blocked during that refill, and focus changes count only with a
 * mouse, tab or shortcut reason; otherwise showing the model could set off further operations.
 */
#include "CSelectForPasteDlg.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "CDataBase.h"
#include "KPlatform.h"
#include "UnitSettings.h"
#include "ui_CSelectForPasteDlg.h"

namespace {
constexpr int kHelpDialogBase = 0x20000;
constexpr int kDialogId = 106;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The focus moved into a list by the user's hand, not by the window's own
// activation or by the dialog placing it.
bool IsUserFocus(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn) return false;
    // A plain setFocus() reports OtherFocusReason and window activation has a reason of its own,
    // so both end in the default branch.
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return true;
    default: return false;
    }
}
}  // namespace

CSelectForPasteDlg::CSelectForPasteDlg(CSelectForPasteModel model, QWidget* parent)
    : QDialog(parent), m_data(std::move(model)), ui(new Ui::CSelectForPasteDlg)
{
    ui->setupUi(this);
    m_thick = CUnitField(ui->editThick, 0);
    for (QTreeWidget* list : {ui->listRemained, ui->listSelected}) {
        list->installEventFilter(this);
        list->header()->setSectionResizeMode(QHeaderView::Stretch);
    }
    // With no current item the index is -1, which is what the model then receives.
    connect(ui->listRemained, &QTreeWidget::currentItemChanged, this, [this] {
        Apply([this] { m_data.OnSelchangeRemained(ui->listRemained->indexOfTopLevelItem(ui->listRemained->currentItem())); });
    });
    connect(ui->listSelected, &QTreeWidget::currentItemChanged, this, [this] {
        Apply([this] { m_data.OnSelchangeSelected(ui->listSelected->indexOfTopLevelItem(ui->listSelected->currentItem())); });
    });
    connect(ui->buttonAdd, &QPushButton::clicked, this, [this] { Apply([this] { m_data.OnAdd(); }); });
    connect(ui->buttonAddAll, &QPushButton::clicked, this, [this] { Apply([this] { m_data.OnAddAll(); }); });
    connect(ui->buttonRemove, &QPushButton::clicked, this, [this] { Apply([this] { m_data.OnRemove(); }); });
    connect(ui->buttonRemoveAll, &QPushButton::clicked, this, [this] { Apply([this] { m_data.OnRemoveAll(); }); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpDialogBase + kDialogId); });
}

CSelectForPasteDlg::~CSelectForPasteDlg() = default;

int CSelectForPasteDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CSelectForPasteDlg::OnInitDialog()
{
    if (pDB) CUnitField::ShowUnit(ui->labelThick, UnitSettings(*pDB), UnitKind::Thick);
    ShowModel();
}

// The definition can stay out of the header because the calls to it are all in this file.
template <class F>
void CSelectForPasteDlg::Apply(F operation)
{
    operation();
    ShowModel();
}

void CSelectForPasteDlg::FillList(QTreeWidget* list, const std::vector<COrder>& rows, int current)
{
    // Clearing the list and setting its current item both change the current row. Unblocked, that
    // would lead back into Apply and ShowModel and alter the model's current row while it is being
    // shown.
    const QSignalBlocker blocker(list);
    list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    // RowText separates the columns by tabs, so each piece of the split fills one column. The list
    // owns the items once they are added, and the next clear() deletes them.
    for (const COrder& row : rows)
        items.append(new QTreeWidgetItem(Q(CSelectForPasteModel::RowText(row)).split(QLatin1Char('\t'))));
    list->addTopLevelItems(items);
    // An index outside the list, such as -1, or 3 with three rows, leaves no row current or
    // selected.
    if (current >= 0 && current < list->topLevelItemCount()) {
        list->setCurrentItem(list->topLevelItem(current));
        list->scrollToItem(list->currentItem());
    } else {
        list->setCurrentItem(nullptr);
        list->clearSelection();
    }
}

void CSelectForPasteDlg::ShowModel()
{
    FillList(ui->listRemained, m_data.m_arRemained, m_data.m_nCurRemained);
    FillList(ui->listSelected, m_data.m_arSelected, m_data.m_nCurSelected);
    m_thick.Write("%g", m_data.m_fThick);
    ui->editFibre->setText(Q(m_data.m_strFibre));
    ui->editMaterial->setText(Q(m_data.m_strMaterial));
    ui->editSelected->setText(QString::number(m_data.m_nSelected));
    ui->editRemained->setText(QString::number(m_data.m_nRemained));
    ui->buttonAdd->setEnabled(m_data.m_bAddEnabled);
    ui->buttonAddAll->setEnabled(m_data.m_bAddAllEnabled);
    ui->buttonRemove->setEnabled(m_data.m_bRemoveEnabled);
    ui->buttonRemoveAll->setEnabled(m_data.m_bRemoveAllEnabled);
    // Comes last because Qt moves the focus on when the focused button is disabled above; the list
    // the model asks for then has the final word.
    if (m_data.TakeFocusRequest())
        (m_data.m_focus == CSelectForPasteModel::Focus::Remained ? ui->listRemained : ui->listSelected)->setFocus();
}

bool CSelectForPasteDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (IsUserFocus(event)) {
        if (watched == ui->listRemained)
            Apply([this] { m_data.OnSetfocusRemained(); });
        else if (watched == ui->listSelected)
            Apply([this] { m_data.OnSetfocusSelected(); });
    }
    // The event is only observed, so the list still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void CSelectForPasteDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        Platform().ShowHelp(kHelpDialogBase + kDialogId);
        return;
    }
    QDialog::keyPressEvent(event);
}
