/*
 * Connects the widgets that the part-line forms share to virtual handlers of the derived dialog,
 * and does the common steps around an entry. SetUpPartLines has to run first: it sets m_fields and
 * m_parts, which TakeOutcome and ReadyForNext use without a check. After an entry, TakeOutcome
 * tells whether the lines changed; the derived dialog then refills its list and calls
 * ReadyForNext.
 */
#include "CPartLineDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "CChangePropDlg.h"
#include "CListCtrlSort.h"
#include "KPlatform.h"
#include "korvbzf.h"

CPartLineDialog::CPartLineDialog(QWidget* parent) : QDialog(parent) {}

CPartLineDialog::~CPartLineDialog() = default;

void CPartLineDialog::SetUpPartLines(int helpId)
{
    m_fields = std::make_unique<CPartLineFields>(this);
    // Lookup goes by object name, so the form's widgets must exist by now, and a renamed widget
    // shows up at run time, not when compiling.
    m_parts = findChild<CListCtrlSort*>(QStringLiteral("listParts"));
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* add = findChild<QPushButton*>(QStringLiteral("btnAdd"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [helpId] { Platform().ShowHelp(helpId); });
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(findChild<QPushButton*>(QStringLiteral("btnDelete")), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(findChild<QToolButton*>(QStringLiteral("btnEdges")), &QToolButton::clicked, this, [this] { OnEdges(); });
    const std::pair<const char*, int> catalogues[] = {
        {"btnNameCatalogue", 2}, {"btnEdgeCatalogue", 1}, {"btnCatalogues", 0}, {"btnMaterialCatalogue", 0}};
    // The number is the page passed to EditCatalogue. A form may lack any of these buttons; a
    // missing one is skipped.
    for (const auto& [name, page] : catalogues)
        if (auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name)))
            connect(button, &QAbstractButton::clicked, this, [this, page] { EditCatalogue(page); });
    // Held back while m_bFilling is set, so a refill does not run the handler on a half-filled
    // list.
    connect(m_parts, &CListCtrlSort::ItemChanged, this, [this] {
        if (!m_bFilling) OnItemchangedParts();
    });
    connect(m_parts, &CListCtrlSort::ColumnClicked, this, [this](int column) { OnColumnclickParts(column); });
    // The Delete key deletes only while the part list has the focus.
    auto* del = new QShortcut(QKeySequence::Delete, m_parts, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, [this] { OnDelete(); });
    CPartLineFields::MakeDefault(add, buttons);
}

bool CPartLineDialog::TakeOutcome(const COrderEditOutcome& out)
{
    m_fields->Focus(out.focus);
    if (out.clearSelection) m_parts->SetCurSel(-1, false);
    return out.changed;
}

void CPartLineDialog::ReadyForNext(const COrderEditOutcome& out, int numberChars)
{
    if (m_parts->GetItemCount() > 0) m_parts->EnsureVisible(m_parts->GetItemCount() - 1);
    // Without a new line the present number stays and is only selected.
    if (out.newLine) m_fields->SetNumber(out.nextNumber);
    m_fields->SelectNumber(numberChars);
    m_fields->ShowSizes();
}

bool CPartLineDialog::AskTakeOver(COrderEditProps& take)
{
    // take.material also goes in as the dialog's starting value. On cancel, `take` is left
    // untouched.
    CChangePropDlg dialog(this);
    dialog.m_bMaterial = take.material;
    if (dialog.DoModal() != IDOK) return false;
    take.length = dialog.m_bLength;
    take.width = dialog.m_bWidth;
    take.thick = dialog.m_bThickness;
    take.quantity = dialog.m_bQuantity;
    take.fibre = dialog.m_bFiber;
    take.material = dialog.m_bMaterial;
    take.edges = dialog.m_bEdges;
    return true;
}
