/*
 * Shows the progress of a nesting run: texts, a bar and the elapsed time, which the dialog's own
 * timer refreshes. The Cancel button and closing the window both lead to OnCancel, which asks the
 * user, moves the shared atomic state from running to stop requested and, once the state is final,
 * queues NestingDone.
 */
#include "CNestingProgressDlg.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <algorithm>

#include "CNestingRun.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CNestingProgressDlg.h"

namespace {
constexpr int kTimerMs = 5000;
constexpr int kHelpDialog = 119;
}  // namespace

CNestingProgressDlg::CNestingProgressDlg(std::atomic<uint8_t>& state, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CNestingProgressDlg>()), m_state(state)
{
    m_ui->setupUi(this);
    setModal(false);
    m_stMessage = m_ui->m_stMessage;
    m_progress = m_ui->m_progress;
    m_stDuration = m_ui->m_stDuration;
    m_stPercent = m_ui->m_stPercent;
    m_stResult = m_ui->m_stResult;
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &CNestingProgressDlg::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { Platform().ShowHelp(kHelpDialog); });
    m_nTimer.setInterval(kTimerMs);
    connect(&m_nTimer, &QTimer::timeout, this, &CNestingProgressDlg::OnTimer);
}

CNestingProgressDlg::~CNestingProgressDlg() = default;

bool CNestingProgressDlg::Create()
{
    // A steady clock keeps the duration right when the system time is changed. The first duration
    // text comes with the first timeout, after 5 seconds.
    m_timeStart = std::chrono::steady_clock::now();
    m_nTimer.start();
    show();
    return true;
}

void CNestingProgressDlg::OnTimer()
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - m_timeStart);
    m_stDuration->setText(QString::fromStdString(CNestingRun::DurationText(elapsed.count())));
}

void CNestingProgressDlg::OnCancel()
{
    // The worker's end may arrive while the question below is open; the
    // question's own handling then sees the final state.
    if (m_bAsking || m_bDone) return;
    if (m_state.load() == kNestRunning) {
        // The question handles events while it is open, so a second cancel could arrive; the flag
        // turns it away.
        m_bAsking = true;
        const int answer = KMessageBoxCaption(StrId::MsgTerminateNesting, StrId::NestingProcess, MsgIcon::Question,
                                              MsgButtons::YesNo);
        m_bAsking = false;
        // The exchange succeeds only while the state is still running. If the nesting finished
        // during the question, a Yes changes nothing and the check below finds the final state.
        uint8_t running = kNestRunning;
        if (answer == IDYES && m_state.compare_exchange_strong(running, kNestStopRequested))
            m_stMessage->setText(QString::fromStdString(LoadStr(StrId::MsgNestingStopping)));
    }
    const uint8_t state = m_state.load();
    if (state == kNestFinished || state == kNestFinishedShowPlans) {
        m_bDone = true;
        m_nTimer.stop();
        // Queued, so NestingDone runs from the event loop after this handler has returned; m_bDone
        // makes later cancels return at the top.
        QMetaObject::invokeMethod(this, &CNestingProgressDlg::NestingDone, Qt::QueuedConnection);
    }
}

// Replaces QDialog's own reject, which would hide the window at once, also on Escape.
void CNestingProgressDlg::reject()
{
    OnCancel();
}

void CNestingProgressDlg::closeEvent(QCloseEvent* event)
{
    // Closing is just a request to cancel, so the window stays open.
    event->ignore();
    OnCancel();
}

void CNestingProgressDlg::SetMessage(const std::string& text)
{
    m_stMessage->setText(QString::fromStdString(text));
}

void CNestingProgressDlg::SetResult(const std::string& text)
{
    m_stResult->setText(QString::fromStdString(text));
}

// A count of 0 gives the range 0 to 0, which QProgressBar shows as a busy indicator.
void CNestingProgressDlg::StartProgress(int parts, const std::string& percent)
{
    // The bar's range is 16 bits, as the progress control's was.
    m_progress->setRange(0, std::clamp(parts, 0, 0xFFFF));
    m_progress->setValue(0);
    m_stPercent->setText(QString::fromStdString(percent));
}

void CNestingProgressDlg::SetProgress(int position, const std::string& percent)
{
    // QProgressBar ignores values beyond its range. With 70000 parts the maximum is 65535, so
    // later positions are held there.
    m_progress->setValue(std::min(position, m_progress->maximum()));
    m_stPercent->setText(QString::fromStdString(percent));
}
