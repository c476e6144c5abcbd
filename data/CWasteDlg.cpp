/*
 * Lets the user edit the stock of rests: the base dialog runs the lists and buttons, while this
 * class supplies the form, the columns and the entry dialog. Adding and changing both collect
 * records in a CAddWasteDlg, hand them to m_model unless the user cancels, then refill the lists
 * with the touched rows selected.
 */
#include "CWasteDlg.h"

#include "CAddWasteDlg.h"
#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CWasteDlg.h"

namespace {
constexpr int kHelpRests = 161;
}  // namespace

// The base gets m_model before that member is constructed, so its constructor may keep the
// reference but must not use the object.
CWasteDlg::CWasteDlg(QWidget* parent) : CStockDlg(m_model, parent), ui(new Ui::CWasteDlg), m_model(*pDB)
{
    ui->setupUi(this);
    const std::vector<ColumnDef> columns = {
        {StrId::HeadNo, CListCtrlSort::FmtRight, 7},  {StrId::HeadLength, CListCtrlSort::FmtRight, 12},
        {StrId::HeadWidth, CListCtrlSort::FmtRight, 12}, {StrId::HeadThickness, CListCtrlSort::FmtRight, 12},
        {StrId::HeadFiber, CListCtrlSort::FmtLeft, 18},  {StrId::HeadMaterial, CListCtrlSort::FmtLeft, 21},
        {StrId::Order, CListCtrlSort::FmtLeft, 18},
    };
    // The material list keeps itself sorted: its header does nothing.
    Bind({ui->listMaterial, ui->listRest, ui->buttonAdd, ui->buttonDelete, ui->buttonChange, ui->buttonFilter,
          ui->buttonCut, ui->buttonCopy, ui->buttonPaste, ui->buttonCatalogue, ui->buttonBox},
         columns, kHelpRests, false);
}

CWasteDlg::~CWasteDlg() = default;

void CWasteDlg::OnAdd()
{
    CAddWasteDlg dlg;
    dlg.m_nMode = 0;
    dlg.m_nNumber = m_model.NextNumber();
    if (dlg.DoModal() == IDCANCEL) return;
    const std::vector<int> added = m_model.AddRecords(dlg.m_arRecord);
    ShowMaterials();
    ShowRows(added);
    EnableForRows();
}

void CWasteDlg::OnChange()
{
    const std::vector<int> rows = SelectedRows();
    CAddWasteDlg dlg;
    dlg.m_nMode = m_model.ChangeMode(rows);
    // Records are pushed in the order of rows, so when the dialog opens entry i belongs to
    // rows[i].
    for (int row : rows) {
        CSheetWaste w;
        m_model.GetWaste(row, &w);
        dlg.m_arRecord.push_back(w);
    }
    if (dlg.DoModal() == IDCANCEL) return;
    const std::vector<int> changed = m_model.Change(rows, dlg.m_arRecord);
    ShowMaterials();
    ShowRows(changed);
}
