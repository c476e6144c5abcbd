#pragma once
// "Edges of Parts": the part lines of an order or article in a check-box
// tree by article, the selected part drawn with its edged sides, one list
// per side; Apply gives the chosen edging to every ticked part of the
// caller's lines at once. Shows CEdgesOfPartsModel.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "CEdgesOfPartsModel.h"

namespace Ui {
class CEdgesOfPartsDlg;
}
class QComboBox;
class CVornakApp;

class CEdgesOfPartsDlg : public QDialog {
    Q_OBJECT
public:
    CEdgesOfPartsDlg(bool order, std::vector<CManufactured> articles, std::vector<COrder>& parts,
                     QWidget* parent = nullptr);
    ~CEdgesOfPartsDlg() override;
    // IDOK (Close) or IDCANCEL; the changes of Apply stay either way.
    int DoModal();
    void SetApp(const CVornakApp* app);
    CEdgesOfPartsModel& Model() { return m_model; }

private:
    void OnInitDialog();
    void OnApply();
    void OnSelchangedTree();
    std::array<QComboBox*, 4> Boxes() const;

    CEdgesOfPartsModel m_model;
    std::vector<CCheckNode> m_nodes;
    std::unique_ptr<Ui::CEdgesOfPartsDlg> m_ui;
};
