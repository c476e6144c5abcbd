/*
 * Edits the view switches of the plan, two of which, the scale switches, lock each other. A click
 * on either goes into the sheet's model and back to the boxes, so the model settles the pair.
 * OnApply stores the switches and has the plan windows repainted.
 */
#include "CParam3.h"

#include "CDataBase.h"
#include "CEditDialogHooks.h"
#include "CParamDlgModel.h"
#include "ui_CParam3.h"

CParam3::CParam3(CParamDlgModel& sheet) : ui(new Ui::CParam3), m(sheet.m_pageView), m_db(sheet.Db())
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    for (QCheckBox* box : {ui->checkMarView, ui->checkWasteView, ui->checkSizeView, ui->checkEdgeView})
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(true); });
    connect(ui->checkScaleFit, &QCheckBox::clicked, this, [this](bool on) {
        SetModified(true);
        // All boxes are stored first, or UpdateData(false) would undo ticks not yet in the model.
        UpdateData(true);
        m.FitClicked(on);
        UpdateData(false);
    });
    connect(ui->checkScaleCommon, &QCheckBox::clicked, this, [this](bool on) {
        SetModified(true);
        UpdateData(true);
        m.CommonClicked(on);
        UpdateData(false);
    });
}

CParam3::~CParam3() = default;

bool CParam3::DoDataExchange(bool save)
{
    if (save) {
        m.m_bMarView = ui->checkMarView->isChecked();
        m.m_bWasteView = ui->checkWasteView->isChecked();
        m.m_bSizeView = ui->checkSizeView->isChecked();
        m.m_bEdgeView = ui->checkEdgeView->isChecked();
        m.m_bScaleFit = ui->checkScaleFit->isChecked();
        m.m_bScaleCommon = ui->checkScaleCommon->isChecked();
        return true;
    }
    ui->checkMarView->setChecked(m.m_bMarView);
    ui->checkWasteView->setChecked(m.m_bWasteView);
    ui->checkSizeView->setChecked(m.m_bSizeView);
    ui->checkEdgeView->setChecked(m.m_bEdgeView);
    ui->checkScaleFit->setChecked(m.m_bScaleFit);
    ui->checkScaleCommon->setChecked(m.m_bScaleCommon);
    // Each scale box is locked while the other is on. With both on neither could be clicked, so
    // the model should hold at most one.
    ui->checkScaleCommon->setEnabled(!m.m_bScaleFit);
    ui->checkScaleFit->setEnabled(!m.m_bScaleCommon);
    return true;
}

bool CParam3::OnApply()
{
    UpdateData(true);
    const bool written = m.Apply(m_db);
    // The hook may be empty. Repainting is done whether or not the values were written, but the
    // base OnApply runs only if they were.
    if (const auto& repaint = EditDialogHooks().repaintPlanWindows) repaint();
    return written && CPropertyPage::OnApply();
}
