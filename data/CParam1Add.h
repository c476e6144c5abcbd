#pragma once
// "Advanced Options" of the General page: maximum length of cut, minimum
// distance between saws, minimum difference of parts dimensions and the
// initial cut direction. The caller sets m_values before DoModal and reads
// them after IDOK.
#include <QDialog>
#include <memory>

#include "CParam1Model.h"
#include "CParamPage.h"

namespace Ui {
class CParam1Add;
}

class CParam1Add : public QDialog {
    Q_OBJECT
public:
    explicit CParam1Add(QWidget* parent = nullptr);
    ~CParam1Add() override;

    CParam1AddModel m_values;

    int DoModal();

private:
    void OnInitDialog();
    bool UpdateData(bool save);
    void EnableChecked();
    void OnSelChangeNestDirect(int pos);
    void OnOK();

    std::unique_ptr<Ui::CParam1Add> ui;
    CUnitField m_cutMax, m_widCutMin, m_difMin;
};
