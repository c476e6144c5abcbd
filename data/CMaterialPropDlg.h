#pragma once
// "Material Properties": the price and cutting parameters of one material.
// The caller sets the value members, runs DoModal and, after IDOK, reads
// them back; the dialog itself never touches the catalogue.
#include <QDialog>
#include <memory>
#include <string>

#include "CUnitField.h"
#include "Records.h"

namespace Ui {
class CMaterialPropDlg;
}

class CMaterialPropDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMaterialPropDlg(QWidget* parent = nullptr);
    ~CMaterialPropDlg() override;

    int m_nNestDirect = 0;
    std::string m_strName;
    int m_bCutMax = 0;
    float m_fCutMax = 0;
    int m_bEqual = 0;
    int m_bWidCutMin = 0;
    float m_fDistBorderBottom = 0;
    float m_fDistBorderLeft = 0;
    float m_fDistBorderRight = 0;
    float m_fDistBorderTop = 0;
    float m_fDifMin = 0;
    float m_fWidCutMin = 0;
    int m_bThroughCut = 0;
    float m_fCost = 0;
    float m_fWidCut = 0;
    int m_bDifMin = 0;
    std::string m_strTrimCaption;

    // The values from and into a material record (the name included).
    void FromMaterial(const CMaterial& m);
    void ToMaterial(CMaterial* m) const;

    int DoModal();

private:
    void OnInitDialog();
    // false when a field is not a number (its message shown, field focused).
    bool UpdateData(bool save);
    void OnChangeLeft();
    void CopyLeftToAll();
    void EnableTrims();
    void ShowTrims();
    void EnableChecked();
    void OnSelchangeDirection(int index);
    void OnSetDefault();
    void OnOK();
    // The field of one of CMaterialPropsModel's checks.
    CUnitField* FieldOf(int checkField);

    std::unique_ptr<Ui::CMaterialPropDlg> ui;
    // The text is the value: the arrows follow every change of it.
    CUnitField m_top, m_bottom, m_left, m_right, m_widCut, m_cutMax, m_widCutMin, m_difMin;
    CUnitField m_cost;
    bool m_bLoading = false;
};
