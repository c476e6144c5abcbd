/*
 * Sets up Qt, the platform and the stored code page before the main frame. The inner block
 * destroys the frame while the platform is still set.
 */
#include <QApplication>

#include "CMainFrame.h"
#include "CQtPlatform.h"
#include "StoredText.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vettamo");
    QApplication::setApplicationName("korvo");
    CQtPlatform platform;
    SetPlatform(&platform);
    SetStoredCodePage(platform.GetSetting("Settings", "CodePage", StoredCodePage()));

    int rc = 0;
    {
        CMainFrame frame;
        frame.showMaximized();
        rc = app.exec();
    }
    SetPlatform(nullptr);
    return rc;
}
