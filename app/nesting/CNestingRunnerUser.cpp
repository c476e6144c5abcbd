#include "CNestingRunnerUser.h"

#include "CNestingProgressDlg.h"

CNestingRunnerUser::CNestingRunnerUser(CNestingProgressDlg* dialog, QObject* context)
    : m_dialog(dialog), m_context(context)
{
}

void CNestingRunnerUser::SetMessage(const std::string& text)
{
    QMetaObject::invokeMethod(
        m_context, [this, text] { if (m_dialog) m_dialog->SetMessage(text); }, Qt::QueuedConnection);
}

void CNestingRunnerUser::SetResult(const std::string& text)
{
    QMetaObject::invokeMethod(
        m_context, [this, text] { if (m_dialog) m_dialog->SetResult(text); }, Qt::QueuedConnection);
}

void CNestingRunnerUser::StartProgress(int parts, const std::string& percent)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nPosition = 0;
        m_strPercent = percent;
    }
    QMetaObject::invokeMethod(
        m_context, [this, parts, percent] { if (m_dialog) m_dialog->StartProgress(parts, percent); },
        Qt::QueuedConnection);
}

void CNestingRunnerUser::StepProgress(const std::string& percent)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nPosition;
        m_strPercent = percent;
    }
    if (!m_bPosted.exchange(true)) PostProgress();
}

void CNestingRunnerUser::PostProgress()
{
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            m_bPosted = false;  // before reading: a later step posts again
            int position;
            std::string percent;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                position = m_nPosition;
                percent = m_strPercent;
            }
            if (m_dialog) m_dialog->SetProgress(position, percent);
        },
        Qt::QueuedConnection);
}

int CNestingRunnerUser::Ask(const KMessage& message)
{
    return Platform().ShowMessage(message);
}
