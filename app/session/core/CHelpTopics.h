#pragma once
// Which page of the manual answers a help context. The contexts are the ones
// the program passes to the platform's help: 0 for the contents, 0x10000 plus
// a command id for a command, 0x20000 plus a dialog id (or the dialog's own
// number) for a dialog's Help button, 0x30000 plus a string id for the Help
// button of a prompt, and the string id itself for the nesting run's
// messages. Windows without a Help button are found by their class name.
#include <span>
#include <string>

namespace HelpTopics {

constexpr const char* kIndexPage = "index.html";
constexpr int kCommandBase = 0x10000;
constexpr int kDialogBase = 0x20000;
constexpr int kPromptBase = 0x30000;

struct Topic {
    int contextId;
    const char* page;   // file of the manual, with an optional "#anchor"
};
struct WindowTopic {
    const char* className;
    const char* page;
};

// The contexts that have their own entry (dialogs, prompts, messages and the
// Help menu's topics); a command's context is answered by CommandPage.
std::span<const Topic> Topics();
// Windows answered by their class when F1 finds no Help button in them (the
// page shown of a sheet of pages before the sheet itself).
std::span<const WindowTopic> WindowTopics();

// The page of a command id (a menu item or toolbar button), empty for none.
std::string CommandPage(int command);
// The page of a help context: the index for 0, empty when there is none.
std::string PageOf(int contextId);
// The page of a window class, empty when there is none.
std::string PageOfWindow(const std::string& className);

} // namespace HelpTopics
