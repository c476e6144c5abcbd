#pragma once
// What the nesting worker hands the window thread while it runs: the texts
// and the progress of the progress window, kept here under a lock, and the
// one call at a time that must run on the window thread (a message box, a
// setting, help), which the worker waits for. The window thread picks both
// up on its own timer (Pump), so the worker never calls into the windows or
// their event queue at all.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class CNestingMailbox {
public:
    // What changed since the last pickup; the window applies it.
    struct Progress {
        bool hasMessage = false, hasResult = false, restarted = false, stepped = false;
        std::string message, result, percent;
        int parts = 0, position = 0;
    };

    CNestingMailbox() : m_windowThread(std::this_thread::get_id()) {}

    // Worker side.
    void SetMessage(const std::string& text);
    void SetResult(const std::string& text);
    void StartProgress(int parts, const std::string& percent);
    void StepProgress(const std::string& percent);
    // Runs `call` on the window thread and waits for it (at once when called
    // there). False when the mailbox was closed and the call did not run.
    bool OnWindowThread(const std::function<void()>& call);

    // Window side: what changed, and the waiting call run (if any).
    Progress Pump();
    // No more calls run; a worker waiting for one goes on without it.
    void Close();

private:
    std::thread::id m_windowThread;
    std::mutex m_mutex;
    std::condition_variable m_done;
    Progress m_progress;                 // guarded
    const std::function<void()>* m_call = nullptr;  // guarded: the call waiting
    bool m_bCallDone = false;            // guarded
    bool m_bClosed = false;              // guarded
    bool m_bInCall = false;              // window thread only: a call is running
};
