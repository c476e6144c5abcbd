#pragma once
// One nesting run in the program, from the Run Nesting command to the end on
// the user-interface thread: greys the main window's menus and toolbars,
// shows the progress window, runs CNestingRun on a worker thread it owns,
// and when the state is final destroys the window, joins the worker,
// restores the menus and toolbars and, on "show the plans", calls the hook
// that opens them. The runner deletes itself after the end (hold it by
// QPointer); a runner destroyed early asks the worker to stop and waits.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "CNestingProgressDlg.h"
#include "CNestingRun.h"
#include "IMainWindow.h"

class CNestingMailbox;
class CNestingRunnerPlatform;
class QTimer;
class CNestingRunnerUser;
class CVornakApp;
class IPlatform;

class CNestingRunner : public QObject {
    Q_OBJECT
public:
    // Starts a run on the order and `db`; `state` is the application's run
    // state byte. `openPlans` (may be empty) opens the plans when the user
    // asked to see them. `handBack` (may be empty) takes the run's result
    // over on this thread once the worker has ended, before anything else
    // of the end. Null when a run is already in progress.
    static CNestingRunner* Start(IMainWindow& frame, CDataBase& db, const CNestingRunOrder& order,
                                 std::atomic<uint8_t>& state, std::function<void()> openPlans,
                                 std::function<void()> handBack = {});
    ~CNestingRunner() override;

    CNestingProgressDlg* Dialog() const { return m_dialog; }
    bool WorkerRunning() const { return !m_bWorkerDone.load(); }

signals:
    // The run ended on the user-interface thread (state 2 or 3); the menus
    // are restored and the plans (state 3) opened.
    void Finished(int state);

private:
    CNestingRunner(IMainWindow& frame, CDataBase& db, const CNestingRunOrder& order,
                   std::atomic<uint8_t>& state, std::function<void()> openPlans, std::function<void()> handBack);
    void Begin();
    void Work();
    void OnNestingDone();
    void StopWorker();
    // After the worker: the run's writes and closing question, then the result handed back.
    void FinishRun();
    // On the window thread's timer: the worker's progress into the window,
    // its waiting call run, and its end noticed.
    void Pump();

    IMainWindow& m_main;
    QPointer<QWidget> m_frame;  // the frame may be gone when an unfinished runner goes
    CDataBase& m_db;
    CNestingRunOrder m_order;
    std::atomic<uint8_t>& m_state;
    std::function<void()> m_openPlans;
    std::function<void()> m_handBack;
    QPointer<CNestingProgressDlg> m_dialog;
    std::unique_ptr<CNestingMailbox> m_mailbox;
    QTimer* m_pump = nullptr;  // child of the runner
    bool m_bEndPosted = false;
    std::unique_ptr<CNestingRunnerUser> m_user;
    std::unique_ptr<CNestingRunnerPlatform> m_platform;
    IPlatform* m_previousPlatform = nullptr;
    std::unique_ptr<CNestingRun> m_run;  // made and finished on this thread, nested on the worker
    std::thread m_worker;
    std::atomic<bool> m_bWorkerDone{false};
    bool m_bEnded = false;
};

// The Run Nesting command of the application object: a run over a copy of
// its current order (lines, plans, routes, header), handed back at the end,
// and pDB, with its state byte m_nNestingState.
// `openPlans` opens the plans (the plan chooser) when the user asks to see
// them. Null when a run is already in progress.
CNestingRunner* RunNesting(IMainWindow& frame, CVornakApp& app, std::function<void()> openPlans = {});
