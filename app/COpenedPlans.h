#pragma once
// The list of opened plans on the main frame's View toolbar activates the
// plan window of the plan the user chooses in it or in its popup.
class CMainFrame;

class COpenedPlans {
public:
    // Connects the main frame's list to its plan windows (once per frame).
    static void Attach(CMainFrame* mainFrame);
};
