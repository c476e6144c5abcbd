#include "CNestingRunner.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include "CNestingMailbox.h"
#include "CNestingProgressDlg.h"
#include "CNestingRunCopy.h"
#include "CNestingRunnerPlatform.h"
#include "CNestingRunnerUser.h"
#include "CVornakApp.h"

CNestingRunner::CNestingRunner(IMainWindow& frame, CDataBase& db, const CNestingRunOrder& order,
                               std::atomic<uint8_t>& state, std::function<void()> openPlans,
                               std::function<void()> handBack)
    : m_main(frame), m_frame(frame.FrameWindow()), m_db(db), m_order(order), m_state(state),
      m_openPlans(std::move(openPlans)), m_handBack(std::move(handBack))
{
}

CNestingRunner* CNestingRunner::Start(IMainWindow& frame, CDataBase& db, const CNestingRunOrder& order,
                                      std::atomic<uint8_t>& state, std::function<void()> openPlans,
                                      std::function<void()> handBack)
{
    if (frame.IsRunInProgress()) return nullptr;
    auto* runner = new CNestingRunner(frame, db, order, state, std::move(openPlans), std::move(handBack));
    runner->Begin();
    return runner;
}

void CNestingRunner::Begin()
{
    m_main.SetRunInProgress(true);
    m_dialog = new CNestingProgressDlg(m_state, m_frame.data());
    // Queued: the window is destroyed from the event loop, not inside its own code.
    connect(m_dialog.data(), &CNestingProgressDlg::NestingDone, this, &CNestingRunner::OnNestingDone,
            Qt::QueuedConnection);
    m_dialog->Create();
    m_state.store(kNestRunning);
    m_mailbox = std::make_unique<CNestingMailbox>();
    m_user = std::make_unique<CNestingRunnerUser>(*m_mailbox);
    m_previousPlatform = &Platform();
    m_platform = std::make_unique<CNestingRunnerPlatform>(*m_previousPlatform, *m_mailbox);
    SetPlatform(m_platform.get());
    // Made here: the run copies the stock and settings on this thread.
    m_run = std::make_unique<CNestingRun>(m_db, m_order, *m_user, m_state);
    m_pump = new QTimer(this);
    m_pump->setInterval(10);
    connect(m_pump, &QTimer::timeout, this, &CNestingRunner::Pump);
    m_pump->start();
    m_worker = std::thread([this] { Work(); });
}

void CNestingRunner::Work()
{
    m_run->Nest();
    // The worker's last act; the window thread's pump notices it.
    m_bWorkerDone.store(true);
}

void CNestingRunner::Pump()
{
    const CNestingMailbox::Progress p = m_mailbox->Pump();
    if (m_dialog) {
        if (p.hasMessage) m_dialog->SetMessage(p.message);
        if (p.hasResult) m_dialog->SetResult(p.result);
        if (p.restarted) m_dialog->StartProgress(p.parts, p.percent);
        if (p.stepped) m_dialog->SetProgress(p.position, p.percent);
    }
    // The state is final: the window learns it as from its Cancel button.
    if (m_bWorkerDone.load() && !m_bEndPosted) {
        m_bEndPosted = true;
        m_pump->stop();
        if (m_dialog) m_dialog->OnCancel();
    }
}

void CNestingRunner::OnNestingDone()
{
    if (m_bEnded) return;
    m_bEnded = true;
    delete m_dialog.data();
    StopWorker();
    FinishRun();
    if (m_frame) m_main.SetRunInProgress(false);
    const int state = m_state.load();
    if (state == kNestFinishedShowPlans && m_openPlans) m_openPlans();
    emit Finished(state);
    deleteLater();
}

void CNestingRunner::StopWorker()
{
    if (m_worker.joinable()) {
        // The worker may wait for an answer on this thread: keep answering
        // until it has returned.
        while (!m_bWorkerDone.load()) {
            m_mailbox->Pump();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        m_worker.join();
        if (m_pump) m_pump->stop();
    }
    if (m_platform) {
        SetPlatform(m_previousPlatform);
        m_platform.reset();
    }
}

void CNestingRunner::FinishRun()
{
    if (!m_run) return;
    m_run->Finish();
    m_run.reset();
    if (m_handBack) m_handBack();
}

CNestingRunner::~CNestingRunner()
{
    if (!m_bEnded) {
        uint8_t running = kNestRunning;
        m_state.compare_exchange_strong(running, kNestStopRequested);
        StopWorker();
        delete m_dialog.data();
        FinishRun();
        if (m_frame) m_main.SetRunInProgress(false);
    }
}

CNestingRunner* RunNesting(IMainWindow& frame, CVornakApp& app, std::function<void()> openPlans)
{
    if (!pDB || frame.IsRunInProgress()) return nullptr;
    // A refused plan file is never nested over without the user's word.
    if (!app.ConfirmPlansAfresh()) return nullptr;
    // The worker works on its own copy; the window keeps reading the
    // application object until the copy comes back at the end.
    auto copy = std::make_shared<CNestingRunCopy>(app);
    CNestingRunner* runner = CNestingRunner::Start(frame, *pDB, copy->Order(), app.m_nNestingState,
                                                   std::move(openPlans), [copy, &app] {
                                                       copy->HandBack(app);
                                                       app.NotifySession(SessionChange::All);
                                                   });
    if (!runner) return nullptr;
    return runner;
}
