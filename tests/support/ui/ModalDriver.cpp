/*
 * Lets a test act on a dialog whose exec() blocks the test's own code. A 20 ms timer keeps firing
 * inside the dialog's event loop, and poll() then either hands the modal widget to the step once
 * or, past the deadline, records a failure and closes what is open. The free functions are meant
 * to be called from such a step.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

ModalDriver::ModalDriver(Step step, int timeoutMs, bool newOnly)
    : m_step(std::move(step)), m_timer(new QTimer), m_newOnly(newOnly),
      m_deadline(QDateTime::currentMSecsSinceEpoch() + timeoutMs)
{
    // Held through a QPointer, which turns null if that widget is destroyed, so poll() never
    // compares against a dangling pointer.
    m_before = QApplication::activeModalWidget();
    QObject::connect(m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer->start(20);
}

ModalDriver::~ModalDriver()
{
    m_timer->stop();
    delete m_timer;
}

void ModalDriver::poll()
{
    if (m_done) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && (!m_newOnly || modal != m_before.data()) && modal->isVisible()) {
        // Finish before calling the step: it may open another dialog, whose event loop would
        // otherwise let this timer run the step again.
        m_done = true;
        m_timer->stop();
        m_step(modal);
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        m_done = true;
        m_timer->stop();
        ADD_FAILURE() << "the expected modal dialog did not appear in time";
        CloseAllModals();
    }
}

void CloseAllModals()
{
    // The bound ends the loop even if a dialog refuses to close or new ones keep appearing.
    for (int guard = 0; guard < 20; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QApplication::processEvents();
    }
}

QString MessageBoxText(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box ? box->text() : QString();
}

void PressMessageBoxButton(QWidget* modal, int standardButton)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ADD_FAILURE() << "not a message box: " << modal->metaObject()->className();
        CloseAllModals();
        return;
    }
    QAbstractButton* button = box->button(static_cast<QMessageBox::StandardButton>(standardButton));
    if (!button) {
        ADD_FAILURE() << "message box has no such button";
        box->reject();
        return;
    }
    button->click();
}
