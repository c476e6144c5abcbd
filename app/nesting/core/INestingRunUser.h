#pragma once
// What the nesting run shows the user and asks of them. The run itself works
// without windows; the program implements this over the progress window (on
// the user-interface thread), the tests and the benchmark with scripted or
// silent users.
#include <string>

#include "KPlatform.h"

class INestingRunUser {
public:
    virtual ~INestingRunUser() = default;

    // The top line of the progress window ("Nesting is in progress...").
    virtual void SetMessage(const std::string& text) = 0;
    // The bottom line ("All parts are nested.").
    virtual void SetResult(const std::string& text) = 0;
    // A new group: the bar runs from 0 to `parts`, at 0, one step per part;
    // `percent` is the text to show ("  0%").
    virtual void StartProgress(int parts, const std::string& percent) = 0;
    // One part got a place; `percent` is the text to show ("%3.0f%%").
    virtual void StepProgress(const std::string& percent) = 0;
    // A message box; returns the answer (IDYES, IDNO, IDOK...). The run
    // waits for it.
    virtual int Ask(const KMessage& message) = 0;
};
