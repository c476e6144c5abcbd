#pragma once
// The platform as the nesting worker sees it: message boxes, settings and
// help run on the window thread through the runner's mailbox while the
// worker waits for the answer, so a file error reported during a run opens
// its box where windows may be made. On the window thread calls go straight
// through. Resource strings are read in place (the tables do not change).
#include "KPlatform.h"

class CNestingMailbox;

class CNestingRunnerPlatform : public IPlatform {
public:
    CNestingRunnerPlatform(IPlatform& inner, CNestingMailbox& mailbox);

    int ShowMessage(const KMessage& message) override;
    std::string ResourceString(int id) override;
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& fallback) override;
    void SetSetting(const std::string& section, const std::string& key,
                    const std::string& value) override;
    void ShowHelp(int contextId) override;
    std::string ChooseFolder(const std::string& title, const std::string& start) override;

    IPlatform& Inner() const { return m_inner; }

private:
    IPlatform& m_inner;
    CNestingMailbox& m_mailbox;
};
