#pragma once
// "Materials Available": the materials in stock, and the sheets and free
// rests of the chosen one with their totals. "Print ..." and "Print All..."
// leave the chosen materials in the application's print list and close
// with IDOK. Shows CMaterialsAvailableModel; changes nothing in the database.
#include <QDialog>
#include <memory>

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

    // The materials' report is printed by the print job; until the program
    // has one, the print buttons stay disabled.
    static constexpr bool kPrintJobAvailable = false;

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

// The Lists of Materials Available command.
void ShowMaterialsAvailable(CVornakApp& app, QWidget* parent = nullptr);
