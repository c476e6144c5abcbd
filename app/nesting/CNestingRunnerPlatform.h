#pragma once
// The platform as the nesting worker sees it: message boxes, settings and
// help are handed to the user-interface thread and the worker waits for the
// answer, so a file error the database reports during a run opens its box
// where windows may be made. On the user-interface thread calls go straight
// through. Resource strings are read in place (the tables do not change).
#include <QObject>
#include <QPointer>

#include "KPlatform.h"

class CNestingRunnerPlatform : public IPlatform {
public:
    // `context` lives on the user-interface thread; `inner` does the work.
    CNestingRunnerPlatform(IPlatform& inner, QObject* context);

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
    template <class F>
    auto OnUiThread(F f) -> decltype(f());

    IPlatform& m_inner;
    QPointer<QObject> m_context;
};
