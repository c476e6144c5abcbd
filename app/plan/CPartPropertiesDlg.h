#pragma once
// The Part Properties dialog: shows the order line of the selected part and
// returns its edited length, width and fibre direction with the scope of
// the change. It changes no data itself.
#include <QDialog>
#include <memory>

#include "CPartProperties.h"

namespace Ui {
class CPartPropertiesDlg;
}

class CPartPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    CPartPropertiesDlg(CPartPropertiesModel model, QWidget* parent = nullptr);
    ~CPartPropertiesDlg() override;

    // IDOK with the model's results, IDCANCEL when cancelled or unchanged.
    int DoModal();
    CPartPropertiesModel m_data;

private:
    void OnInitDialog();
    void OnOK();

    std::unique_ptr<Ui::CPartPropertiesDlg> ui;
    bool m_bUnchanged = false;
};
