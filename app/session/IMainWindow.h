#pragma once
// The main frame as the windows below it see it: what the program asks of the
// frame (IMainFrame) and the two windows they live in, the area of the plan
// windows and the frame as a parent window.
#include "IMainFrame.h"

class QMdiArea;
class QWidget;

class IMainWindow : public IMainFrame {
public:
    virtual QMdiArea* PlanArea() const = 0;
    virtual QWidget* FrameWindow() = 0;
};
