#include <QApplication>
#include <QMainWindow>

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

    QMainWindow window;
    window.setWindowTitle(QString::fromStdString(LoadStr(59006)));
    window.resize(1024, 768);
    window.show();
    const int rc = app.exec();
    SetPlatform(nullptr);
    return rc;
}
