#pragma once
// A platform for tests: records every message box, answers those a test
// expects, and fails the test on any other. Settings live in memory, resource
// strings come from the real string tables.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "KPlatform.h"

class CScriptedPlatform : public IPlatform {
public:
    // Installs itself as the platform; the previous one comes back on destruction.
    CScriptedPlatform();
    ~CScriptedPlatform() override;
    CScriptedPlatform(const CScriptedPlatform&) = delete;
    CScriptedPlatform& operator=(const CScriptedPlatform&) = delete;

    // The next message must be string `id` (kAnyMessage: any); it gets `answer`.
    static constexpr int kAnyMessage = 0;
    void ExpectMessage(int id, int answer = IDOK);
    // Every message not expected gets `answer` instead of failing the test.
    void AnswerAnyMessage(int answer) { m_lenient = true; m_lenientAnswer = answer; }
    // The next folder question gets `folder` ("" = cancelled).
    void AnswerFolder(const std::string& folder) { m_folders.push_back(folder); }
    // The titles of the folder questions asked, in order.
    const std::vector<std::string>& FolderTitles() const { return m_folderTitles; }

    // What the user was told, in order.
    const std::vector<KMessage>& Shown() const { return m_shown; }
    std::vector<int> ShownIds() const;
    bool AllExpectedShown() const { return m_expected.empty(); }
    void ClearShown() { m_shown.clear(); }
    // Takes the messages of string `id` out of what was shown; how many.
    int TakeShown(int id)
    {
        const auto n = std::erase_if(m_shown, [id](const KMessage& m) { return m.stringId == id; });
        return static_cast<int>(n);
    }

    std::map<std::string, std::string>& Settings() { return m_settings; }
    std::vector<int>& HelpCalls() { return m_help; }

    int ShowMessage(const KMessage& message) override;
    std::string ResourceString(int id) override;
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& fallback) override;
    void SetSetting(const std::string& section, const std::string& key,
                    const std::string& value) override;
    void ShowHelp(int contextId) override { m_help.push_back(contextId); }
    std::string ChooseFolder(const std::string& title, const std::string& start) override;

private:
    struct Expected {
        int id;
        int answer;
    };
    IPlatform* m_previous;
    std::deque<Expected> m_expected;
    std::vector<std::string> m_folderTitles;
    std::deque<std::string> m_folders;
    std::vector<KMessage> m_shown;
    std::map<std::string, std::string> m_settings;
    std::vector<int> m_help;
    bool m_lenient = false;
    int m_lenientAnswer = IDOK;
};
