#pragma once
// The few services that the window-free code takes from the desktop: message
// boxes by string id, the settings store, resource strings, help and the
// code page of stored texts. The program implements them on Qt; tests script
// them, so a test can answer a message box and assert what the user was told.
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Message box icons.
enum class MsgIcon { None, Stop, Question, Exclamation, Information };

// Message box button sets.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// Answers of a message box, with the values the dialogs of the program use.
enum MsgAnswer : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

struct KMessage {
    int stringId = 0;          // 0 when the text is not a resource string
    std::string text;          // the text as shown, placeholders replaced
    std::string caption;       // empty: the program's title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int helpId = 0;            // non-zero: the box has a Help button for this context
};

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // Shows a message box and returns the answer (a MsgAnswer).
    virtual int ShowMessage(const KMessage& message) = 0;

    // Raw text of a resource string; empty when no resource holds the id.
    virtual std::string ResourceString(int id) = 0;

    // Settings store of the user's profile: section and key as named by the
    // program ("Settings"/"PathDataBase", "Settings"/"Order", ...).
    virtual std::string GetSetting(const std::string& section, const std::string& key,
                                   const std::string& fallback) = 0;
    virtual void SetSetting(const std::string& section, const std::string& key,
                            const std::string& value) = 0;

    // Opens the help at a context id.
    virtual void ShowHelp(int contextId) = 0;

    // Asks the user for a folder, starting at `start`; empty when cancelled.
    virtual std::string ChooseFolder(const std::string& title, const std::string& start) = 0;
};

// The platform in use. Before any is installed a silent fallback answers
// IDCANCEL to every message and keeps settings in memory.
IPlatform& Platform();
// Installs a platform (not owned); nullptr restores the fallback.
void SetPlatform(IPlatform* platform);

// Placeholders and their replacements for resource texts, e.g. "str_size" ->
// "mm". The data library installs the provider that knows the current units.
using PlaceholderProvider = std::function<std::vector<std::pair<std::string, std::string>>()>;
void SetPlaceholderProvider(PlaceholderProvider provider);

// Replaces every placeholder by its text in one pass, trying the longest
// placeholder first at each position, so "str_size_prec" is never taken for
// "str_size" followed by "_prec".
std::string ReplacePlaceholders(const std::string& text,
                                const std::vector<std::pair<std::string, std::string>>& table);

// Text of a resource string with its placeholders replaced.
std::string LoadStr(int id);

// Shows resource string `id` (with `extra` appended when given) and returns
// the answer.
int KMessageBox(int id, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok, int helpId = 0,
                const std::string& extra = {});
// Shows a text that is not a resource string.
int KMessageText(const std::string& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok);

// Integer settings, stored as decimal text.
int GetSettingInt(const std::string& section, const std::string& key, int fallback);
void SetSettingInt(const std::string& section, const std::string& key, int value);
