#pragma once
// The user of a nesting run in the program: the worker's texts and progress
// are queued to the progress window on the user-interface thread (progress
// steps are gathered, so a long run does not flood the event queue), and its
// questions go through the platform, which shows them on that thread while
// the worker waits for the answer.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <mutex>
#include <string>

#include "INestingRunUser.h"

class CNestingProgressDlg;

class CNestingRunnerUser : public INestingRunUser {
public:
    // Calls go to `context` (on the window thread, outliving the worker);
    // the window's pointer is read only there.
    CNestingRunnerUser(CNestingProgressDlg* dialog, QObject* context);

    void SetMessage(const std::string& text) override;
    void SetResult(const std::string& text) override;
    void StartProgress(int parts, const std::string& percent) override;
    void StepProgress(const std::string& percent) override;
    int Ask(const KMessage& message) override;

private:
    void PostProgress();

    QPointer<CNestingProgressDlg> m_dialog;  // read on the window thread only
    QObject* m_context;
    std::mutex m_mutex;
    int m_nPosition = 0;        // guarded by m_mutex
    std::string m_strPercent;   // guarded by m_mutex
    std::atomic<bool> m_bPosted{false};
};
