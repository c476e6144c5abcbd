#pragma once
// "Nesting in Progress": the modeless window of a nesting run. It shows what
// the worker reports (texts, progress bar, percent), the elapsed time every
// five seconds, and turns Cancel, Esc and the close box into a confirmed stop
// request. It never closes itself: once the run state is final it tells the
// owner (NestingDone), who destroys it.
#include <QDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QProgressBar;

namespace Ui {
class CNestingProgressDlg;
}

class CNestingProgressDlg : public QDialog {
    Q_OBJECT
public:
    // `state` is the run state byte shared with the worker.
    CNestingProgressDlg(std::atomic<uint8_t>& state, QWidget* parent);
    ~CNestingProgressDlg() override;

    // Creates and shows the window; starts the duration timer.
    bool Create();
    // Cancel button, Esc, close box and the worker's end all come here.
    void OnCancel();
    // Shows the elapsed time.
    void OnTimer();

    void SetMessage(const std::string& text);
    void SetResult(const std::string& text);
    void StartProgress(int parts, const std::string& percent);
    void SetProgress(int position, const std::string& percent);

    QLabel* m_stMessage = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_stDuration = nullptr;
    QLabel* m_stPercent = nullptr;
    QLabel* m_stResult = nullptr;
    QTimer m_nTimer;
    std::chrono::steady_clock::time_point m_timeStart;

signals:
    // The run state is final (2 or 3): the owner may destroy the window.
    void NestingDone();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::CNestingProgressDlg> m_ui;
    std::atomic<uint8_t>& m_state;
    bool m_bAsking = false;
    bool m_bDone = false;
};
