#pragma once
// The desktop services of the window-free code, on Qt: message boxes, the
// settings store (QSettings), the resource library's strings, help (the
// program's manual in its help window, and F1).
#include <QSettings>
#include <memory>

#include "KPlatform.h"

class CHelpKey;
class QMessageBox;
class QWidget;

class CQtPlatform : public IPlatform {
public:
    CQtPlatform();
    ~CQtPlatform() override;

    int ShowMessage(const KMessage& message) override;
    std::string ResourceString(int id) override;
    std::string GetSetting(const std::string& section, const std::string& key,
                           const std::string& fallback) override;
    void SetSetting(const std::string& section, const std::string& key,
                    const std::string& value) override;
    void ShowHelp(int contextId) override;
    std::string ChooseFolder(const std::string& title, const std::string& start) override;

    // The text, caption, icon and buttons of a message in a box, wide enough
    // that the caption is never cut.
    static void SetUpMessageBox(QMessageBox& box, const KMessage& message);
    static constexpr int kTitleBarButtons = 140;  // close, and the window manager's others

private:
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<CHelpKey> m_helpKey;   // F1 of every window
};
