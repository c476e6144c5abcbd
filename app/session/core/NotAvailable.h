#pragma once
// The one message for a command whose subsystem this version of the program
// does not have yet: it names the command, so the user knows what is missing
// and that nothing was done.
#include <string>

// The command's menu text without its mnemonic and shortcut ("&Analysis..."
// gives "Analysis").
std::string CommandName(int commandId);
// Shows the "not available yet" message for a command.
void ShowNotAvailable(int commandId);

// Commands of the application whose subsystem this version does not have
// yet: they stay in the menus under their enabling rules and, when chosen,
// show the "not available yet" message.
bool IsMissingSubsystemCommand(int commandId);
