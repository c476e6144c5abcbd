#pragma once
// "Change Properties" for a group of sheet records: which properties of the
// entered sheet every selected record takes. Length, Width and Material come
// ticked; Edges is ticked and locked, since sheets have no edging.
#include <QDialog>
#include <memory>

#include "CAddSheetsModel.h"

namespace Ui {
class CSheetChangePropDlg;
}

class CSheetChangePropDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSheetChangePropDlg(QWidget* parent = nullptr);
    ~CSheetChangePropDlg() override;

    CSheetChangeFlags m_flags;  // preset before DoModal, read after IDOK
    int DoModal();

private:
    std::unique_ptr<Ui::CSheetChangePropDlg> ui;
};
