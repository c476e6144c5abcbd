/*
 * Creates the QApplication first, since widgets need one, then runs the program.
 */
#include <QApplication>

#include "CKorvoApp.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    CKorvoApp app;
    return app.Run();
}
