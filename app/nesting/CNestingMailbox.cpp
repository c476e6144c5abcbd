/*
 * The worker's setters record progress and raise flags under the mutex; Pump copies the record and
 * lowers the flags, so updates between two pickups collapse into the latest. OnWindowThread leaves
 * a pointer to the call and sleeps until Pump has run it or Close wakes it.
 */
#include "CNestingMailbox.h"

void CNestingMailbox::SetMessage(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progress.hasMessage = true;
    m_progress.message = text;
}

void CNestingMailbox::SetResult(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progress.hasResult = true;
    m_progress.result = text;
}

void CNestingMailbox::StartProgress(int parts, const std::string& percent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progress.restarted = true;
    // Drops a step not yet picked up, which belonged to the earlier count.
    m_progress.stepped = false;
    m_progress.parts = parts;
    m_progress.position = 0;
    m_progress.percent = percent;
}

void CNestingMailbox::StepProgress(const std::string& percent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progress.stepped = true;
    ++m_progress.position;
    m_progress.percent = percent;
}

bool CNestingMailbox::OnWindowThread(const std::function<void()>& call)
{
    // Waiting here would block the very thread that has to pump.
    if (std::this_thread::get_id() == m_windowThread) {
        call();
        return true;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_bClosed) return false;
    m_call = &call;
    m_bCallDone = false;
    m_done.wait(lock, [this] { return m_bCallDone || m_bClosed; });
    const bool ran = m_bCallDone;
    m_call = nullptr;
    return ran;
}

CNestingMailbox::Progress CNestingMailbox::Pump()
{
    const std::function<void()>* call = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // One call at a time: a message box's own event loop pumps again.
        if (!m_bInCall && m_call && !m_bCallDone) call = m_call;
    }
    if (call) {
        // Run without the lock: the mutex is not recursive, so a call that sets a text or pumps
        // again would otherwise deadlock.
        m_bInCall = true;
        (*call)();
        m_bInCall = false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (call) {
        m_bCallDone = true;
        m_done.notify_all();
    }
    // Taken after the call: what the worker did meanwhile is the latest.
    Progress out = m_progress;
    // Texts and numbers stay, so a later pickup still carries the last position.
    m_progress.hasMessage = m_progress.hasResult = m_progress.restarted = m_progress.stepped = false;
    return out;
}

void CNestingMailbox::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bClosed = true;
    m_done.notify_all();
}
