/*
 * Wraps another platform for use from the nesting worker: apart from resource strings, a call is
 * packed as a lambda and handed to the mailbox, which runs it on the window thread. The lambdas
 * write into locals of the waiting caller, and those locals are preset with the answer to give if
 * the call never runs.
 */
#include "CNestingRunnerPlatform.h"

#include "CNestingMailbox.h"

CNestingRunnerPlatform::CNestingRunnerPlatform(IPlatform& inner, CNestingMailbox& mailbox)
    : m_inner(inner), m_mailbox(mailbox)
{
}

int CNestingRunnerPlatform::ShowMessage(const KMessage& message)
{
    // A box that could not be shown (the run is being torn down) counts as
    // the default answer.
    int answer = message.buttons == MsgButtons::YesNo ? IDNO : IDOK;
    // Capturing by reference holds only because the caller stays in this function until the
    // mailbox is done with the lambda.
    m_mailbox.OnWindowThread([&] { answer = m_inner.ShowMessage(message); });
    return answer;
}

std::string CNestingRunnerPlatform::ResourceString(int id)
{
    return m_inner.ResourceString(id);
}

std::string CNestingRunnerPlatform::GetSetting(const std::string& section, const std::string& key,
                                               const std::string& fallback)
{
    std::string value = fallback;
    m_mailbox.OnWindowThread([&] { value = m_inner.GetSetting(section, key, fallback); });
    return value;
}

void CNestingRunnerPlatform::SetSetting(const std::string& section, const std::string& key,
                                        const std::string& value)
{
    m_mailbox.OnWindowThread([&] { m_inner.SetSetting(section, key, value); });
}

void CNestingRunnerPlatform::ShowHelp(int contextId)
{
    m_mailbox.OnWindowThread([&] { m_inner.ShowHelp(contextId); });
}

std::string CNestingRunnerPlatform::ChooseFolder(const std::string& title, const std::string& start)
{
    std::string folder;
    // If the call is not run, the caller gets an empty path.
    m_mailbox.OnWindowThread([&] { folder = m_inner.ChooseFolder(title, start); });
    return folder;
}
