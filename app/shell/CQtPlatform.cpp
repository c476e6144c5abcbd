/*
 * Carries out the program's platform services with Qt: message boxes, resource strings, settings,
 * help and the choice of a folder. Callers describe a box as a KMessage and get an ID value such
 * as IDOK back, so Qt's button values stay inside this code. Settings live in one QSettings object
 * under "section/key".
 */
#include "CQtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "CBrowseDlg.h"
#include "CHelpKey.h"
#include "CHelpWindow.h"
#include "RcrStringIds.h"
#include "RcrStrings.h"

CQtPlatform::CQtPlatform()
    : m_settings(std::make_unique<QSettings>("Vettamo", "korvo")), m_helpKey(std::make_unique<CHelpKey>())
{
}

// Defaulted here, where CHelpKey is a complete type, as unique_ptr needs to delete it.
CQtPlatform::~CQtPlatform() = default;

void CQtPlatform::SetUpMessageBox(QMessageBox& box, const KMessage& message)
{
    box.setText(QString::fromStdString(message.text));
    // An empty caption falls back to the program's title. This has to be settled before the title
    // is measured below.
    box.setWindowTitle(message.caption.empty() ? QString::fromStdString(LoadStr(StrId::AppTitle))
                                               : QString::fromStdString(message.caption));
    switch (message.icon) {
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    QMessageBox::StandardButtons buttons;
    switch (message.buttons) {
    case MsgButtons::Ok: buttons = QMessageBox::Ok; break;
    case MsgButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case MsgButtons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MsgButtons::RetryCancel: buttons = QMessageBox::Retry | QMessageBox::Cancel; break;
    case MsgButtons::AbortRetryIgnore: buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    }
    // Only a message with a help topic gets the button. ShowMessage looks for the button itself,
    // so the two stay in agreement.
    if (message.helpId) buttons |= QMessageBox::Help;
    box.setStandardButtons(buttons);
    // A title bar is as wide as its window: make the box wide enough for the
    // whole caption with room for the title bar's buttons.
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
    // The spacer goes into a new last row across the columns and has no height, so it only widens
    // the box. A box whose layout is not a grid keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(title + kTitleBarButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

int CQtPlatform::ShowMessage(const KMessage& message)
{
    QMessageBox box(QApplication::activeWindow());
    SetUpMessageBox(box, message);
    if (QAbstractButton* help = box.button(QMessageBox::Help)) {
        // Help shows the topic and leaves the box open, as the platform's does.
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        const int topic = message.helpId;
        // With the button's own click connections cut, a click no longer ends exec. Using the
        // button as context ends this connection together with the box.
        QObject::connect(help, &QAbstractButton::clicked, help, [this, topic] { ShowHelp(topic); });
    }
    for (;;) {
        const int result = box.exec();
        switch (result) {
        case QMessageBox::Ok: return IDOK;
        case QMessageBox::Cancel: return IDCANCEL;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Retry: return IDRETRY;
        case QMessageBox::Abort: return IDABORT;
        case QMessageBox::Ignore: return IDIGNORE;
        case QMessageBox::Help: continue;   // Help keeps the box open
        // A result that is none of the buttons above counts as Cancel, even if the box has no
        // Cancel button.
        default: return IDCANCEL;
        }
    }
}

std::string CQtPlatform::ResourceString(int id)
{
    const char* text = RcrString(id);
    // An id without a text gives an empty string, since a std::string must not be built from null.
    return text ? text : std::string();
}

std::string CQtPlatform::GetSetting(const std::string& section, const std::string& key,
                                    const std::string& fallback)
{
    const QString path = QString::fromStdString(section + "/" + key);
    // Asking for the key first keeps a stored empty value apart from a missing one; only the
    // missing one gives the fallback.
    if (!m_settings->contains(path)) return fallback;
    return m_settings->value(path).toString().toStdString();
}

void CQtPlatform::SetSetting(const std::string& section, const std::string& key,
                             const std::string& value)
{
    m_settings->setValue(QString::fromStdString(section + "/" + key), QString::fromStdString(value));
    // Writes the change out at once instead of leaving it to Qt's own later moment.
    m_settings->sync();
}

void CQtPlatform::ShowHelp(int contextId)
{
    CHelpWindow::Shared().ShowTopic(contextId);
}

std::string CQtPlatform::ChooseFolder(const std::string& title, const std::string& start)
{
    CBrowseDlg dialog(QApplication::activeWindow());
    // An empty title keeps the caption the dialog already has.
    if (!title.empty()) dialog.setWindowTitle(QString::fromStdString(title));
    dialog.m_strPath = start;
    // m_strPath carries the start folder in and the chosen one out. Leaving the dialog other than
    // by OK gives an empty string.
    return dialog.DoModal(0) == IDOK ? dialog.m_strPath : std::string();
}
