#pragma once
// Drives modal dialogs and message boxes in window tests. Arm it before the
// call that enters exec(): it polls for the active modal widget, hands it to
// the step, and on a deadline closes whatever is modal and fails the test, so
// a missed dialog never hangs a run. Drivers nest: a step may arm another
// driver for the message box its action causes.
#include <QPointer>
#include <QWidget>
#include <functional>

class QTimer;

class ModalDriver {
public:
    using Step = std::function<void(QWidget* modal)>;

    // Waits for a modal widget (other than one already active when armed,
    // when `newOnly`) and runs `step` on it once.
    explicit ModalDriver(Step step, int timeoutMs = 5000, bool newOnly = true);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    bool Done() const { return m_done; }

private:
    void poll();
    Step m_step;
    QTimer* m_timer;
    QPointer<QWidget> m_before;
    bool m_newOnly;
    bool m_done = false;
    qint64 m_deadline;
};

// Closes every modal widget that is still open (used after a failure).
void CloseAllModals();

// The text of a QMessageBox, empty for another widget.
QString MessageBoxText(QWidget* modal);
// Presses the button of a message box with the given standard role text
// ("&Yes", "&No", "OK", ...) or standard button.
void PressMessageBoxButton(QWidget* modal, int standardButton);
