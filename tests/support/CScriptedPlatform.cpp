/*
 * Stands in for the desktop in tests by answering from queues and maps that the test fills
 * beforehand. Constructing an object installs it as the global platform, and destroying it brings
 * back the one before and reports expected messages that never came. Message boxes and folder
 * questions the test did not foresee become test failures, but they still return an answer so that
 * the program under test can go on.
 */
#include "CScriptedPlatform.h"

#include <gtest/gtest.h>

#include "RcrStrings.h"

namespace {
// The platform installed last. Objects chain through m_previous, so nested ones must be destroyed
// in the reverse order of their creation.
IPlatform* g_current = nullptr;
}

CScriptedPlatform::CScriptedPlatform() : m_previous(g_current)
{
    g_current = this;
    SetPlatform(this);
}

CScriptedPlatform::~CScriptedPlatform()
{
    EXPECT_TRUE(m_expected.empty()) << "a message the test expected was never shown, first: "
                                    << (m_expected.empty() ? 0 : m_expected.front().id);
    g_current = m_previous;
    SetPlatform(m_previous);
}

void CScriptedPlatform::ExpectMessage(int id, int answer) { m_expected.push_back({id, answer}); }

std::vector<int> CScriptedPlatform::ShownIds() const
{
    std::vector<int> ids;
    for (const auto& m : m_shown) ids.push_back(m.stringId);
    return ids;
}

// Records the message first, so that Shown() also holds those that fail the test.
int CScriptedPlatform::ShowMessage(const KMessage& message)
{
    m_shown.push_back(message);
    // Every message the program shows must come from the string tables.
    if (message.stringId != 0 && !RcrString(message.stringId))
        ADD_FAILURE() << "message with string id " << message.stringId << " that no table holds";
    // Only the front of the queue is compared, so the order counts. With 5 and 7 expected, a 7
    // that comes first does not match, and both stay queued.
    if (!m_expected.empty() && (m_expected.front().id == 0 || m_expected.front().id == message.stringId)) {
        const int answer = m_expected.front().answer;
        m_expected.pop_front();
        return answer;
    }
    if (m_lenient) return m_lenientAnswer;
    ADD_FAILURE() << "unexpected message " << message.stringId << ": \"" << message.text << "\"";
    // An unexpected question is answered as if the user had cancelled.
    return IDCANCEL;
}

std::string CScriptedPlatform::ResourceString(int id)
{
    // An unknown id gives null, from which a std::string must not be built.
    const char* text = RcrString(id);
    return text ? text : std::string();
}

std::string CScriptedPlatform::GetSetting(const std::string& section, const std::string& key,
                                          const std::string& fallback)
{
    // Uses find() because operator[] would add an empty entry for a key that was only asked for,
    // and the next call would then miss its fallback.
    auto it = m_settings.find(section + "/" + key);
    return it == m_settings.end() ? fallback : it->second;
}

void CScriptedPlatform::SetSetting(const std::string& section, const std::string& key,
                                   const std::string& value)
{
    m_settings[section + "/" + key] = value;
}

std::string CScriptedPlatform::ChooseFolder(const std::string& title, const std::string&)
{
    // The title is noted before the queue is checked, so an unexpected question is listed as well.
    m_folderTitles.push_back(title);
    if (m_folders.empty()) {
        ADD_FAILURE() << "unexpected folder question";
        return {};
    }
    std::string folder = m_folders.front();
    m_folders.pop_front();
    return folder;
}
