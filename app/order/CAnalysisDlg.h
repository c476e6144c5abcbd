#pragma once
// "Analysis": which of the ticked sheet sizes to buy for the current order,
// and how many sheets, by the parts' area. Shows CAnalysisModel; nothing is
// stored.
#include <QDialog>
#include <memory>

#include "CAnalysisModel.h"
#include "CUnitField.h"

namespace Ui {
class CAnalysisDlg;
}
class CVornakApp;

class CAnalysisDlg : public QDialog {
    Q_OBJECT
public:
    CAnalysisDlg(CVornakApp& app, QWidget* parent = nullptr);
    ~CAnalysisDlg() override;
    int DoModal();

    CAnalysisModel m_model;

private:
    void OnInitDialog();
    void OnAdd();
    void OnCalculate();
    void FormatEdits();
    void AddEntry(size_t k);

    CVornakApp& m_app;
    std::unique_ptr<Ui::CAnalysisDlg> m_ui;
    CUnitField m_length, m_width;
};

// The Analysis command.
void ShowAnalysis(CVornakApp& app, QWidget* parent = nullptr);
