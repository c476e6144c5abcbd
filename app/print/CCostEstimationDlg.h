#pragma once
// "Cost Estimation": the materials, edging and cutting of the current
// order's plans with their prices, costs, grand total and VAT share.
// "Print ..." prints the invoice through the print job, "Options..." opens
// the options at Company Settings, OK keeps the prices in the catalogues.
// Shows CCostEstimationModel.
#include <QDialog>
#include <functional>
#include <memory>

#include "CCostEstimationModel.h"
#include "CInvoice.h"
#include "CUnitField.h"

namespace Ui {
class CCostEstimationDlg;
}
class CVornakApp;
class QLineEdit;
class QTreeWidget;

class CCostEstimationDlg : public QDialog {
    Q_OBJECT
public:
    CCostEstimationDlg(CVornakApp& app, QWidget* parent = nullptr);
    ~CCostEstimationDlg() override;

    // IDOK after the prices were kept, else IDCANCEL.
    int DoModal();

    CCostEstimationModel m_model;
    // Prints the invoice of the figures (the program's print driver);
    // without one "Print ..." prints nothing.
    std::function<bool(const CInvoiceFigures&)> m_printJob;
    // The options at a page: CDataBase::EditParam's result (2: a new
    // database folder). By default the database's options, their result
    // taken over by the application.
    std::function<int(int page)> m_editParam;

    static constexpr int kHelpCostEstimation = 0x20000 + 118;
    static constexpr int kCompanyPage = 5;

private:
    void OnInitDialog();
    void SetUnitLabels();
    void FillSheetList();
    void FillEdgingList();
    void FillList(QTreeWidget* list, const std::vector<CCostEstimationModel::Row>& rows, int selected, UnitKind kind);
    void CalcTotal();
    void ShowCutCost();
    void OnChangeCutLength();
    void OnChangeCutPrice();
    void OnChangeSheetPrice();
    void OnChangeEdgingPrice();
    void OnSelchangeSheetList();
    void OnSelchangeEdgingList();
    void OnPrint();
    void OnOptions();
    void OnOK();
    // Takes and checks every field; false after the message, the field selected.
    bool TakeFields();
    // A dialog whose database folder was changed meanwhile says so and closes.
    bool FolderChanged();
    static int64_t FieldPrice(const QLineEdit* edit);

    CVornakApp& m_app;
    std::unique_ptr<Ui::CCostEstimationDlg> m_ui;
    // In the units of the options, bound again after they changed.
    CUnitField m_cutLength;
};

// The Cost Estimation command: the dialog over the current order, preset
// with its name and information and the cut price of the parameters; after
// OK a changed cut price goes into the parameter file. IDOK or IDCANCEL.
int RunCostEstimation(CVornakApp& app, std::function<bool(const CInvoiceFigures&)> printJob,
                      QWidget* parent = nullptr);
