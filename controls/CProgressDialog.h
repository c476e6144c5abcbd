#pragma once
// The progress window: a message line, a bar and a percent text right of it,
// without caption or buttons. It has no logic of its own: the owner creates
// it, sets the texts, drives the bar and destroys it when the work is done.
// It takes no input the owner reads, so it can stay up while the owner works
// on the user-interface thread; every change is painted at once.
#include <QDialog>
#include <memory>
#include <string>

#include "KProgress.h"

class QProgressBar;

namespace Ui {
class CProgressDialog;
}

class CProgressDialog : public QDialog, public IProgressView {
    Q_OBJECT
public:
    // No window is shown yet; both texts are empty.
    explicit CProgressDialog(QWidget* parent = nullptr);
    ~CProgressDialog() override;

    // Shows the window, modeless; false when it could not be shown.
    virtual bool Create();
    // false: the texts go to the window and are painted (the only direction
    // used, as the window reads nothing the owner needs).
    void UpdateData(bool saveAndValidate);

    QProgressBar* m_Progress = nullptr;  // the owner sets range and step and steps it
    std::string m_strPercent;            // right of the bar
    std::string m_strMessage;            // above the bar

    // IProgressView: each call changes the member and shows it.
    void SetMessage(const std::string& text) override;
    void SetPercent(const std::string& text) override;
    void SetRange(int lower, int upper) override;
    void SetStep(int step) override;
    void StepIt() override;

protected:
    // Esc and the close box do nothing: only the owner ends the window.
    void reject() override {}

private:
    void Paint();

    std::unique_ptr<Ui::CProgressDialog> m_ui;
    int m_nStep = 1;
};
