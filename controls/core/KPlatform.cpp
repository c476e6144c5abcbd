/*
 * Connects window-free code to whichever platform is installed, with an in-memory fallback until
 * then. The message helpers load a string, replace its placeholders, and pass a filled KMessage to
 * Platform(). Integer settings travel the same way, as decimal text. The installed platform and
 * the placeholder provider are globals shared by all these functions.
 */
#include "KPlatform.h"

#include <charconv>
#include <map>

namespace {

// Answers nothing and remembers settings for the run: what a library sees
// before the program or a test installs its platform.
class SilentPlatform final : public IPlatform {
public:
    int ShowMessage(const KMessage&) override { return IDCANCEL; }
    std::string ResourceString(int) override { return {}; }
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& fallback) override
    {
        // The newline keeps section and key apart, so "ab" + "c" and "a" + "bc" do not share an
        // entry.
        auto it = m_values.find(section + '\n' + key);
        return it == m_values.end() ? fallback : it->second;
    }
    void SetSetting(const std::string& section, const std::string& key,
                    const std::string& value) override
    {
        m_values[section + '\n' + key] = value;
    }
    void ShowHelp(int) override {}
    std::string ChooseFolder(const std::string&, const std::string&) override { return {}; }

private:
    std::map<std::string, std::string> m_values;
};

SilentPlatform& silent()
{
    // Created on first use, so it is ready even when another file's static initialiser asks for
    // the platform.
    static SilentPlatform instance;
    return instance;
}

IPlatform* g_platform = nullptr;
PlaceholderProvider g_placeholders;

}  // namespace

IPlatform& Platform() { return g_platform ? *g_platform : silent(); }

// Just the pointer is kept, so the caller must keep the object alive until it installs another or
// nullptr.
void SetPlatform(IPlatform* platform) { g_platform = platform; }

void SetPlaceholderProvider(PlaceholderProvider provider) { g_placeholders = std::move(provider); }

std::string ReplacePlaceholders(const std::string& text,
                                const std::vector<std::pair<std::string, std::string>>& table)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const std::pair<std::string, std::string>* best = nullptr;
        for (const auto& entry : table) {
            // An empty placeholder would match at every position without advancing it, and the
            // loop would never end.
            if (entry.first.empty()) continue;
            // The strict comparison lets the earlier table entry win when two placeholders of the
            // same length match.
            if (text.compare(pos, entry.first.size(), entry.first) == 0 &&
                (!best || entry.first.size() > best->first.size()))
                best = &entry;
        }
        if (best) {
            // The replacement goes straight to the output and is not searched again, so a value
            // that itself contains a placeholder cannot start a loop.
            out += best->second;
            pos += best->first.size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

std::string LoadStr(int id)
{
    std::string raw = Platform().ResourceString(id);
    // The provider is called just for texts containing "str_"; a placeholder without that prefix
    // is replaced only if the text has "str_" somewhere as well.
    if (g_placeholders && raw.find("str_") != std::string::npos)
        return ReplacePlaceholders(raw, g_placeholders());
    return raw;
}

int KMessageBox(int id, MsgIcon icon, MsgButtons buttons, int helpId, const std::string& extra)
{
    KMessage m;
    m.stringId = id;
    m.text = LoadStr(id) + extra;
    m.icon = icon;
    m.buttons = buttons;
    m.helpId = helpId;
    return Platform().ShowMessage(m);
}

int KMessageText(const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    KMessage m;
    m.text = text;
    m.icon = icon;
    m.buttons = buttons;
    return Platform().ShowMessage(m);
}

int GetSettingInt(const std::string& section, const std::string& key, int fallback)
{
    const std::string text = Platform().GetSetting(section, key, {});
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int: "12" gives 12, while "12a", " 12", an
    // overflowing value or a missing setting gives the fallback.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    return value;
}

void SetSettingInt(const std::string& section, const std::string& key, int value)
{
    Platform().SetSetting(section, key, std::to_string(value));
}
