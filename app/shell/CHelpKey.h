#pragma once
// F1 anywhere in the program: on a highlighted menu item it opens the
// command's page; in a dialog or message box it presses the window's Help
// button, so F1 and Help always show the same topic; in a window without a
// Help button it opens the page of the window's class. In the main window
// itself F1 stays the accelerator of Help Topics. In What's This? mode a
// click on a menu item or toolbar button opens its command's page, a click
// elsewhere the page of the window.
#include <QObject>

class QPoint;
class QWidget;

class CHelpKey : public QObject {
    Q_OBJECT
public:
    // Watches the keys of the whole application while it lives.
    CHelpKey();
    ~CHelpKey() override;

    // What F1 pressed in `receiver` (or in the active window) does; false
    // when it is left to the window's accelerators.
    static bool Help(QWidget* receiver = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool Handles(QWidget* receiver);
    static bool WhatsThis(QWidget* widget, const QPoint& pos);
    static QWidget* HelpWindowNow(QWidget* receiver);
    // The active plan window of a main window, null for none.
    static QWidget* ActivePlanWindow(QWidget* window);
};
