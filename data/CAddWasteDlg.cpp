/*
 * Supplies the count field, the checks and the entry step of a form that edits rests, on top of
 * the size and material fields it shares through CAddStockDlg. UpdateData(true) moves the form
 * into the members, and Enter builds one record from them, so the members must be fresh when Enter
 * runs. The model judges the record first; a refusal puts the user back at the failing entry and
 * changes no row. m_nMode and the number of selected rows decide which fields are open and whether
 * Enter adds, changes one row or changes a group.
 */
#include "CAddWasteDlg.h"

#include "CDataBase.h"
#include "RcrStringIds.h"
#include "ui_CAddWasteDlg.h"

namespace {
constexpr int kHelpAddRests = 163;
constexpr int kNumberChars = 4;
}  // namespace

CAddWasteDlg::CAddWasteDlg(QWidget* parent) : CAddStockDlg(parent), ui(new Ui::CAddWasteDlg), m_model(*pDB)
{
    // The widgets must exist before Bind looks them up. m_model is already constructed here, being
    // a member, so its address can be handed over.
    ui->setupUi(this);
    Bind(&m_model, kHelpAddRests, StrId::EditRests,
         {
             {StrId::HeadNo, CListCtrlSort::FmtRight, 7},
             {StrId::HeadLength, CListCtrlSort::FmtRight, 15},
             {StrId::HeadWidth, CListCtrlSort::FmtRight, 15},
             {StrId::HeadThickness, CListCtrlSort::FmtRight, 15},
             {StrId::HeadFiber, CListCtrlSort::FmtLeft, 24},
             {StrId::HeadMaterial, CListCtrlSort::FmtLeft, 24},
         });
}

CAddWasteDlg::~CAddWasteDlg() = default;

void CAddWasteDlg::InitFields()
{
    m_number = CUnitField(ui->editNumber, kNumberChars);
    // Mode 2 leaves only length and width open: these three are locked here and the number by the
    // next test, which covers mode 1 as well.
    if (m_nMode == 2)
        for (QWidget* w : std::initializer_list<QWidget*>{ui->comboMaterial, ui->comboFibre, ui->editThick})
            w->setEnabled(false);
    if (m_nMode > 0) ui->editNumber->setEnabled(false);
}

void CAddWasteDlg::FocusFirstField()
{
    if (m_nMode == 0)
        m_number.Select();
    else
        ui->editLength->setFocus();
}

bool CAddWasteDlg::UpdateData(bool save)
{
    if (save) {
        m_strMaterial = ui->comboMaterial->currentText().toStdString();
        // Reading stops at the first field that fails, so the members of the fields before it have
        // already taken their new values when false is returned.
        return m_number.ReadInt(&m_nNumber) && m_length.Read(&m_fLength) && m_width.Read(&m_fWidth) &&
               m_thick.Read(&m_fThick);
    }
    ui->editNumber->setText(QString::number(m_nNumber));
    SetEditText();
    return true;
}

void CAddWasteDlg::SetEditText()
{
    ui->editNumber->setText(QString::number(m_nNumber));
    CAddStockDlg::SetEditText();
}

void CAddWasteDlg::ReadCount(int row)
{
    CSheetWaste w;
    // A negative result means the model has no record for this row; the number then stays as it
    // was.
    if (m_model.GetItem(row, &w) >= 0) m_nNumber = w.m_nNumber;
}

void CAddWasteDlg::OnSelection(const std::vector<int>& rows)
{
    // One number cannot stand for several rows, so a multiple selection locks the field even when
    // adding.
    ui->editNumber->setEnabled(rows.size() < 2 && m_nMode == 0);
}

bool CAddWasteDlg::CheckData(const CSheetWaste& rest, const std::vector<int>& rows)
{
    switch (m_model.CheckData(rest, rows)) {
    case CAddWasteModel::kNone: return true;
    case CAddWasteModel::kCancelled:
        // After a cancelled check the selection is dropped, and the handler is called to bring the
        // fields and buttons in line with that.
        ui->list->SetCurSel(-1, false);
        OnItemchangedList();
        return false;
    case CAddWasteModel::kNumber: m_number.Select(); return false;
    case CAddWasteModel::kLength: m_length.Select(); return false;
    case CAddWasteModel::kWidth: m_width.Select(); return false;
    case CAddWasteModel::kMaterial: SelectMaterial(); return false;
    default: m_thick.Select(); return false;
    }
}

bool CAddWasteDlg::Enter(const std::vector<int>& rows, int* target)
{
    const CSheetWaste rest = CAddWasteModel::NewRest(m_nNumber, m_fLength, m_fWidth, m_fThick, Fibre(),
                                                     pDB->GetDataIndex(CMaterial(m_strMaterial.c_str())));
    if (!CheckData(rest, rows)) return false;
    // No selected row gives index -1, which adds; a single one, say row 4, gives 4 and is
    // replaced.
    if (rows.size() <= 1) {
        *target = m_model.AddOrChange(rows.empty() ? -1 : rows[0], rest);
        return true;
    }
    // Quantity and Edges do not apply to rests: ticked and locked. Rests of
    // a plan keep their thickness, fibre and material.
    CSheetChangeFlags flags;
    if (!AskGroupChange(true, m_nMode == 2, m_nMode != 2, &flags)) return false;
    m_model.GroupChange(rows, rest, flags);
    *target = rows.back();
    return true;
}

void CAddWasteDlg::AfterAdd()
{
    // The number must be advanced before the fields are rewritten, and selected last, because
    // setting a line edit's text drops its selection.
    m_nNumber = m_model.NextFreeNumber(m_nNumber);
    UpdateData(false);
    m_number.Select();
}
