/*
 * Keeps command targets sorted by place and lets the first one that handles an id own it, both for
 * reporting its state and for running it.
 */
#include "CCommandRouter.h"

#include <algorithm>

#include "CommandTable.h"

void CCommandRouter::AddTarget(ICommandTarget* target, RoutePlace place)
{
    // Adding a target again moves it instead of listing it twice.
    RemoveTarget(target);
    auto after = std::find_if(m_targets.begin(), m_targets.end(),
                              [place](const Entry& e) { return e.place > place; });
    m_targets.insert(after, Entry{target, place});
}

void CCommandRouter::RemoveTarget(ICommandTarget* target)
{
    std::erase_if(m_targets, [target](const Entry& e) { return e.target == target; });
}

ICommandTarget* CCommandRouter::Owner(int id) const
{
    // The search ends at the first handler even if it has the command disabled, so later targets
    // never stand in for it.
    for (const Entry& e : m_targets)
        if (e.target->HandlesCommand(id))
            return e.target;
    return nullptr;
}

CommandState CCommandRouter::State(int id) const
{
    CommandState state;
    ICommandTarget* owner = Owner(id);
    if (!owner)
        return state;
    state.handled = true;
    state.enabled = (!m_running || IsHelpMenuCommand(id)) && owner->IsCommandEnabled(id);
    state.checked = owner->IsCommandChecked(id);
    return state;
}

bool CCommandRouter::Execute(int id)
{
    if (m_running && !IsHelpMenuCommand(id))
        return false;
    ICommandTarget* owner = Owner(id);
    if (!owner || !owner->IsCommandEnabled(id))
        return false;
    owner->OnCommand(id);
    return true;
}
