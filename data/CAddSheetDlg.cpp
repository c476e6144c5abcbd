/*
 * Supplies the sheet-specific half of a stock entry dialog whose buttons and list are run by
 * CAddStockDlg. The base calls UpdateData to move values between the edits and the members, then
 * Enter, which checks them and changes m_model. When Enter returns false, no row was changed and
 * the user stays with the input.
 */
#include "CAddSheetDlg.h"

#include "CDataBase.h"
#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "RcrStringIds.h"
#include "ui_CAddSheetDlg.h"

CAddSheetDlg::CAddSheetDlg(QWidget* parent) : CAddStockDlg(parent), ui(new Ui::CAddSheetDlg)
{
    // Bind finds the widgets by name, so setupUi must have created them first.
    ui->setupUi(this);
    Bind(&m_model, 155, StrId::EditSheets,
         {
             {StrId::HeadLength, CListCtrlSort::FmtRight, 15},
             {StrId::HeadWidth, CListCtrlSort::FmtRight, 15},
             {StrId::HeadQuantity, CListCtrlSort::FmtRight, 15},
             {StrId::HeadThickness, CListCtrlSort::FmtRight, 15},
             {StrId::HeadFiber, CListCtrlSort::FmtLeft, 18},
             {StrId::HeadMaterial, CListCtrlSort::FmtLeft, 21},
         });
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
CAddSheetDlg::~CAddSheetDlg() = default;

void CAddSheetDlg::InitFields() { m_amount = CUnitField(ui->editAmount, 4); }

void CAddSheetDlg::FocusFirstField() { ui->editLength->setFocus(); }

bool CAddSheetDlg::UpdateData(bool save)
{
    if (save) {
        m_strMaterial = ui->comboMaterial->currentText().toStdString();
        // Reading stops at the first field that fails, and the members after it keep their old
        // values.
        return m_length.Read(&m_fLength) && m_width.Read(&m_fWidth) && m_thick.Read(&m_fThick) &&
               m_amount.ReadInt(&m_nAmount);
    }
    SetEditText();
    ui->editAmount->setText(QString::number(m_nAmount));
    return true;
}

void CAddSheetDlg::ReadCount(int row)
{
    CSheet s;
    if (m_model.GetItem(row, &s) >= 0) m_nAmount = s.m_nAmount;
}

bool CAddSheetDlg::CheckData()
{
    int message = 0;
    const auto failed = CAddSheetsModel::CheckData(m_fLength, m_fWidth, m_fThick, m_nAmount, &message);
    if (failed == CAddSheetsModel::kNone) return true;
    KMessageBoxCaption(message, StrId::Sheets, MsgIcon::Exclamation);
    switch (failed) {
    case CAddSheetsModel::kLength: m_length.Select(); break;
    case CAddSheetsModel::kWidth: m_width.Select(); break;
    case CAddSheetsModel::kThick: m_thick.Select(); break;
    default: m_amount.Select(); break;
    }
    return false;
}

bool CAddSheetDlg::Enter(const std::vector<int>& rows, int* target)
{
    // The material index is looked up here but judged only after the numbers, so a bad length is
    // reported before an unknown material.
    const CSheet sheet(m_fLength, m_fWidth, m_fThick, Fibre(), pDB->GetDataIndex(CMaterial(m_strMaterial.c_str())),
                       m_nAmount);
    if (!CheckData()) return false;
    if (sheet.m_nMaterial < 0) {
        // A typed name that is not in the catalogue: a stock entry needs one of its materials.
        KMessageBoxCaption(StrId::MsgNoSuchMaterial, StrId::Sheets, MsgIcon::Exclamation);
        SelectMaterial();
        return false;
    }
    // With no row selected, -1 is passed in place of a row number.
    if (rows.size() <= 1) {
        *target = m_model.AddOrChange(rows.empty() ? -1 : rows[0], sheet);
        return true;
    }
    // Length, Width and Material ticked; Edges ticked and locked, since
    // sheets have no edging.
    CSheetChangeFlags flags;
    if (!AskGroupChange(false, false, true, &flags)) return false;
    m_model.GroupChange(rows, sheet, flags);
    *target = m_model.RowCount() - 1;
    return true;
}

void CAddSheetDlg::AfterAdd() { DialogFields::SelectField(ui->editLength, 5); }
