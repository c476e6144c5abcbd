#pragma once
// "Select for Paste": the user chooses which of the order's unplaced part
// copies the clipboard holds. The window shows the model's two lists and
// fields and passes the user's clicks and focus changes on; the caller takes
// the clipboard from the model after OK.
#include <QDialog>
#include <memory>

#include "CSelectForPasteModel.h"
#include "CUnitField.h"

class QTreeWidget;
namespace Ui {
class CSelectForPasteDlg;
}

class CSelectForPasteDlg : public QDialog {
    Q_OBJECT
public:
    CSelectForPasteDlg(CSelectForPasteModel model, QWidget* parent = nullptr);
    ~CSelectForPasteDlg() override;

    // IDOK or IDCANCEL.
    int DoModal();
    CSelectForPasteModel& Model() { return m_data; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    // Runs one operation of the model and shows its outcome.
    template <class F>
    void Apply(F operation);
    void ShowModel();
    void FillList(QTreeWidget* list, const std::vector<COrder>& rows, int current);

    CSelectForPasteModel m_data;
    std::unique_ptr<Ui::CSelectForPasteDlg> ui;
    CUnitField m_thick;
};
