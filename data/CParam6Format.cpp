/*
 * Shows one row per data type and edits the unit and decimals of the selected row. Edits go into
 * m_values first, and the rows are then redrawn from it. Selecting a row loads the unit list, the
 * spin box and the digit field with signals blocked, so that loading is not taken for an edit. The
 * spin box has no path of its own to m_values: it writes the digit field, whose change handler
 * does the rest.
 */
#include "CParam6Format.h"

#include <QSignalBlocker>

#include "CListCtrlSort.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CParam6Format.h"

CParam6Format::CParam6Format(QWidget* parent) : QDialog(parent), ui(new Ui::CParam6Format)
{
    ui->setupUi(this);
    ui->editDigit->setMaxLength(1);
    ui->spinDigit->setRange(0, CParam6FormatModel::kDigitsMax);
    connect(ui->list, &CListCtrlSort::ItemChanged, this, [this] { OnItemchangedDataType(); });
    connect(ui->comboUnits, &QComboBox::activated, this, [this](int pos) { OnSelChangeUnits(pos); });
    connect(ui->editDigit, &QLineEdit::textChanged, this, [this] { OnChangeDigitEdit(); });
    // An arrow step sets the text, and the text change runs OnChangeDigitEdit. That method blocks
    // the spin box while setting it, which ends the circle.
    connect(ui->spinDigit, &QSpinBox::valueChanged, this,
            [this](int pos) { ui->editDigit->setText(QString::number(pos)); });
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, [] { Platform().ShowHelp(2909); });
}

CParam6Format::~CParam6Format() = default;

int CParam6Format::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Runs before exec and needs m_values already filled by the caller. It inserts the columns each
// time, so an object is meant for one DoModal.
void CParam6Format::OnInitDialog()
{
    CListCtrlSort* list = ui->list;
    list->SetSingleSelection(true);
    list->SetExtendedStyle(CListCtrlSort::ExGridLines | CListCtrlSort::ExFullRowSelect |
                           CListCtrlSort::ExHeaderDragDrop);
    // The columns share the width 60:20:20 in whole pixels, rounded down: 333 gives 199, 66 and
    // 66, so they never exceed it.
    const int width = list->UsableWidth();
    list->InsertColumn(0, QString::fromStdString(LoadStr(StrId::HeadDataType)), CListCtrlSort::FmtLeft,
                       width * 60 / 100);
    list->InsertColumn(1, QString::fromStdString(LoadStr(StrId::HeadUnits)), CListCtrlSort::FmtCenter,
                       width * 20 / 100);
    list->InsertColumn(2, QString::fromStdString(LoadStr(StrId::HeadPrecision)), CListCtrlSort::FmtRight,
                       width * 20 / 100);
    for (int row = 0; row < CParam6FormatModel::kRowCount; ++row) {
        list->InsertItem(row, QString::fromStdString(m_values.RowName(row)));
        ShowRow(row);
    }
    // Until now, item and digit signals were ignored, since the rows were incomplete. The first
    // row is then selected and loaded explicitly, without relying on a signal from SetCurSel.
    m_bListReady = true;
    list->SetCurSel(0, true);
    OnItemchangedDataType();
}

void CParam6Format::ShowRow(int row)
{
    ui->list->SetItemText(row, 1, QString::fromStdString(m_values.RowUnit(row)));
    ui->list->SetItemText(row, 2, QString::number(m_values.RowDigits(row)));
}

void CParam6Format::OnItemchangedDataType()
{
    const int row = ui->list->GetCurSel();
    if (!m_bListReady || row < 0) return;
    // Remembers the row for the edits that follow, because the unit and digit handlers are not
    // told which row they change.
    m_values.m_nRow = row;
    const QSignalBlocker blockUnits(ui->comboUnits);
    ui->comboUnits->clear();
    for (const std::string& name : m_values.UnitChoices(row)) ui->comboUnits->addItem(QString::fromStdString(name));
    ui->comboUnits->setCurrentIndex(m_values.RowUnitIndex(row));
    const QSignalBlocker blockSpin(ui->spinDigit);
    ui->spinDigit->setValue(m_values.RowDigits(row));
    // setText emits textChanged even when called from code; unblocked, it would send the loaded
    // digits back through SetDigits.
    const QSignalBlocker blockEdit(ui->editDigit);
    ui->editDigit->setText(QString::number(m_values.RowDigits(row)));
}

void CParam6Format::OnSelChangeUnits(int pos)
{
    m_values.ChooseUnit(pos);
    // All rows are redrawn, so a choice that affects more than the selected row shows everywhere.
    for (int row = 0; row < CParam6FormatModel::kRowCount; ++row) ShowRow(row);
}

void CParam6Format::OnChangeDigitEdit()
{
    if (!m_bListReady) return;
    // Text that SetDigits refuses leaves the row and the spin box as they were.
    if (!m_values.SetDigits(ui->editDigit->text().toStdString())) return;
    ShowRow(m_values.m_nRow);
    const QSignalBlocker block(ui->spinDigit);
    ui->spinDigit->setValue(m_values.RowDigits(m_values.m_nRow));
}
