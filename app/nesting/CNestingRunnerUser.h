#pragma once
// The user of a nesting run in the program: the worker's texts and progress
// go into the runner's mailbox, which the window thread empties into the
// progress window; its questions go through the platform on the window
// thread while the worker waits for the answer.
#include <string>

#include "INestingRunUser.h"

class CNestingMailbox;

class CNestingRunnerUser : public INestingRunUser {
public:
    explicit CNestingRunnerUser(CNestingMailbox& mailbox);

    void SetMessage(const std::string& text) override;
    void SetResult(const std::string& text) override;
    void StartProgress(int parts, const std::string& percent) override;
    void StepProgress(const std::string& percent) override;
    int Ask(const KMessage& message) override;

private:
    CNestingMailbox& m_mailbox;
};
