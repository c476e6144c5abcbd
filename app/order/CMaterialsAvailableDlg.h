#pragma once
// "Materials Available": the materials in stock, and the sheets and free
// rests of the chosen one with their totals. "Print ..." and "Print All..."
// keep the chosen materials (m_materials) for the print job and close
// with IDOK. Shows CMaterialsAvailableModel; changes nothing in the database.
#include <QDialog>
#include <memory>
#include <vector>

#include "CMaterialsAvailableModel.h"

namespace Ui {
class CMaterialsAvailableDlg;
}
class CVornakApp;

class CMaterialsAvailableDlg : public QDialog {
    Q_OBJECT
public:
    CMaterialsAvailableDlg(CVornakApp& app, QWidget* parent = nullptr);
    ~CMaterialsAvailableDlg() override;

    // IDOK after a print button, IDCANCEL after "Close".
    int DoModal();

    CMaterialsAvailableModel m_model;
    // After a print button: the chosen materials, by catalogue index.
    std::vector<int> m_materials;

    // The materials' report is printed by the print job.
    static constexpr bool kPrintJobAvailable = true;

private:
    void OnInitDialog();
    void FillList(int material);
    void OnSelchangeMaterial();
    void OnPrint();
    void OnPrintAll();
    void OnNoData();

    CVornakApp& m_app;
    std::unique_ptr<Ui::CMaterialsAvailableDlg> m_ui;
};

// The Lists of Materials Available command. True after a print button: the
// chosen materials are then in `materials` for a job of their report.
bool ShowMaterialsAvailable(CVornakApp& app, QWidget* parent = nullptr, std::vector<int>* materials = nullptr);
