#include "NotAvailable.h"
#include "RcrStringIds.h"

#include "CommandTable.h"
#include "KPlatform.h"

std::string CommandName(int commandId)
{
    const CommandInfo* command = FindCommand(commandId);
    if (!command || !command->text) return {};
    std::string name;
    for (const char* c = command->text; *c && *c != '\t'; ++c)
        if (*c != '&') name += *c;
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    return name;
}

void ShowNotAvailable(int commandId)
{
    KMessageBox(StrId::MsgNotAvailable, MsgIcon::Information, MsgButtons::Ok, 0, "\"" + CommandName(commandId) + "\"");
}

bool IsMissingSubsystemCommand(int)
{
    // Every command of the menus has its subsystem now; one that comes
    // before its subsystem is listed here.
    return false;
}
