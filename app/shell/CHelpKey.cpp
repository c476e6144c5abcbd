#include "CHelpKey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QWhatsThis>

#include "CHelpTopics.h"
#include "CHelpWindow.h"
#include "KPlatform.h"

namespace {

bool IsF1(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The command of the highlighted item of the open menu, 0 for none.
int MenuCommand()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* action = menu ? menu->activeAction() : nullptr;
    return action ? action->property("commandId").toInt() : 0;
}

// The Help button of `window` itself (not of a window inside it), if it can be pressed.
QAbstractButton* HelpButton(QWidget* window)
{
    for (auto* box : window->findChildren<QDialogButtonBox*>())
        if (QAbstractButton* help = box->button(QDialogButtonBox::Help);
            help && box->window() == window && help->isVisible() && help->isEnabled())
            return help;
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window && button->objectName().endsWith(QLatin1String("help"), Qt::CaseInsensitive) &&
            button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

// The command of the menu item or toolbar button at `pos` of `widget`, 0 for none.
int CommandAt(QWidget* widget, const QPoint& pos)
{
    QAction* action = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(widget)) action = menu->actionAt(pos);
    else if (auto* button = qobject_cast<QToolButton*>(widget)) action = button->defaultAction();
    return action ? action->property("commandId").toInt() : 0;
}

void ShowCommandHelp(int command)
{
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Platform().ShowHelp(HelpTopics::kCommandBase + command);
}

} // namespace

CHelpKey::CHelpKey()
{
    if (qApp) qApp->installEventFilter(this);
}

CHelpKey::~CHelpKey()
{
    if (qApp) qApp->removeEventFilter(this);
}

QWidget* CHelpKey::HelpWindowNow(QWidget* receiver)
{
    // The window the key went to; else the one that has the keyboard.
    if (receiver && receiver->window()) return receiver->window();
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    return window ? window->window() : nullptr;
}

QWidget* CHelpKey::ActivePlanWindow(QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main) return nullptr;
    for (auto* area : main->findChildren<QMdiArea*>())
        if (QMdiSubWindow* sub = area->activeSubWindow()) return sub;
    return nullptr;
}

bool CHelpKey::Handles(QWidget* receiver)
{
    if (MenuCommand()) return true;
    QWidget* window = HelpWindowNow(receiver);
    // In the main window F1 is the page of the active plan window; with none
    // it is the Help Topics accelerator.
    if (qobject_cast<QMainWindow*>(window)) return ActivePlanWindow(window) != nullptr;
    return window != nullptr;
}

bool CHelpKey::Help(QWidget* receiver)
{
    if (const int command = MenuCommand()) {
        ShowCommandHelp(command);
        return true;
    }
    QWidget* window = HelpWindowNow(receiver);
    if (qobject_cast<QMainWindow*>(window)) window = ActivePlanWindow(window);
    if (!window) return false;
    if (qobject_cast<QMenu*>(window)) {
        // A menu with no item highlighted: the contents, as in the main window.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        Platform().ShowHelp(0);
        return true;
    }
    if (QAbstractButton* help = HelpButton(window)) {
        help->click();
        return true;
    }
    // The page shown of a sheet of pages (the options, the catalogues) first, then the window.
    std::vector<std::string> classes;
    auto addClasses = [&classes](const QObject* object) {
        for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
            classes.push_back(meta->className());
    };
    for (auto* stack : window->findChildren<QStackedWidget*>())
        if (stack->window() == window && stack->currentWidget()) addClasses(stack->currentWidget());
    addClasses(window);
    CHelpWindow::Shared().ShowWindowTopic(classes);
    return true;
}

bool CHelpKey::WhatsThis(QWidget* widget, const QPoint& pos)
{
    QWhatsThis::leaveWhatsThisMode();
    if (const int command = CommandAt(widget, pos)) {
        ShowCommandHelp(command);
        return true;
    }
    // Another widget: the page of the nearest window class that has one.
    std::vector<std::string> classes;
    for (QWidget* w = widget; w; w = w->parentWidget())
        for (const QMetaObject* meta = w->metaObject(); meta; meta = meta->superClass())
            classes.push_back(meta->className());
    CHelpWindow::Shared().ShowWindowTopic(classes);
    return true;
}

bool CHelpKey::eventFilter(QObject* watched, QEvent* event)
{
    // What's This? mode: a click on a menu item or button opens its page.
    if (watched->isWidgetType() && QWhatsThis::inWhatsThisMode()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WhatsThis)
            return WhatsThis(widget, static_cast<QHelpEvent*>(event)->pos());
        if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QMenu*>(widget) &&
            CommandAt(widget, static_cast<QMouseEvent*>(event)->position().toPoint()))
            return WhatsThis(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    if (!IsF1(event) || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken here, F1 reaches no accelerator and comes back as a key press.
        if (!Handles(static_cast<QWidget*>(watched))) return false;
        event->accept();
        return true;
    }
    return Help(static_cast<QWidget*>(watched));
}
