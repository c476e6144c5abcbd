#pragma once
// The names of the fields that Tab visits in a dialog, from `first` on, in
// the order Tab takes them (visible, enabled widgets that take Tab focus).
#include <QString>
#include <QStringList>
#include <QWidget>

inline QStringList FocusChain(QWidget* first, int count)
{
    QStringList names;
    QWidget* w = first;
    for (int guard = 0; w && names.size() < count && guard < 1000; ++guard, w = w->nextInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
            !w->objectName().startsWith("qt_"))
            names.append(w->objectName());
        if (w->nextInFocusChain() == first) break;
    }
    return names;
}
