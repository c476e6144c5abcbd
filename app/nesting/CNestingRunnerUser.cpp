/*
 * Passes what a nesting run reports on to the window thread by two routes. Texts and progress are
 * left in the mailbox, while a question goes through the installed platform, because the run needs
 * its answer before it can go on.
 */
#include "CNestingRunnerUser.h"

#include "CNestingMailbox.h"
#include "KPlatform.h"

CNestingRunnerUser::CNestingRunnerUser(CNestingMailbox& mailbox) : m_mailbox(mailbox) {}

void CNestingRunnerUser::SetMessage(const std::string& text) { m_mailbox.SetMessage(text); }

void CNestingRunnerUser::SetResult(const std::string& text) { m_mailbox.SetResult(text); }

void CNestingRunnerUser::StartProgress(int parts, const std::string& percent)
{
    m_mailbox.StartProgress(parts, percent);
}

void CNestingRunnerUser::StepProgress(const std::string& percent) { m_mailbox.StepProgress(percent); }

int CNestingRunnerUser::Ask(const KMessage& message)
{
    // The platform the runner installed hands the box to the window thread.
    return Platform().ShowMessage(message);
}
