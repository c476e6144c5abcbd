/*
 * Fits the general stock dialog to sheets: it supplies the model, the widgets and the columns, and
 * opens the sheet entry dialog for adding and changing. The base class does the rest and calls
 * OnAdd and OnChange.
 */
#include "CSheetDlg.h"

#include "CAddSheetDlg.h"
#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CSheetDlg.h"

namespace {
constexpr int kHelpSheets = 156;
}  // namespace

// The base class gets a reference to m_model before that member is constructed. This works because
// the base constructor only stores it. pDB must already point to the database.
CSheetDlg::CSheetDlg(QWidget* parent) : CStockDlg(m_model, parent), ui(new Ui::CSheetDlg), m_model(*pDB)
{
    ui->setupUi(this);
    // The last number is the share of the list width in percent; together they make 97.
    const std::vector<ColumnDef> columns = {
        {StrId::HeadNo, CListCtrlSort::FmtRight, 7},  {StrId::HeadLength, CListCtrlSort::FmtRight, 12},
        {StrId::HeadWidth, CListCtrlSort::FmtRight, 12}, {StrId::HeadQuantity, CListCtrlSort::FmtRight, 12},
        {StrId::HeadThickness, CListCtrlSort::FmtRight, 12}, {StrId::HeadFiber, CListCtrlSort::FmtLeft, 21},
        {StrId::HeadMaterial, CListCtrlSort::FmtLeft, 21},
    };
    Bind({ui->listMaterial, ui->listSheet, ui->buttonAdd, ui->buttonDelete, ui->buttonChange, ui->buttonFilter,
          ui->buttonCut, ui->buttonCopy, ui->buttonPaste, ui->buttonCatalogue, ui->buttonBox},
         columns, kHelpSheets, true);
}

CSheetDlg::~CSheetDlg() = default;

void CSheetDlg::OnAdd()
{
    CAddSheetDlg dlg;
    dlg.m_nMode = 0;
    if (dlg.DoModal() == IDCANCEL) return;
    const std::vector<int> added = m_model.AddRecords(dlg.m_arRecord);
    ShowMaterials();
    ShowRows(added);
    // A list that was empty when the dialog opened has its filter button disabled; the first rows
    // switch it on.
    EnableForRows();
}

void CSheetDlg::OnChange()
{
    const std::vector<int> rows = SelectedRows();
    CAddSheetDlg dlg;
    dlg.m_nMode = 1;
    // Records are collected in the order of rows, so Change can match the two by position.
    for (int row : rows) {
        CSheet s;
        m_model.GetSheet(row, &s);
        dlg.m_arRecord.push_back(s);
    }
    if (dlg.DoModal() == IDCANCEL) return;
    const std::vector<int> changed = m_model.Change(rows, dlg.m_arRecord);
    ShowMaterials();
    ShowRows(changed);
}
