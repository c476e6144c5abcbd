// Message boxes of the platform on Qt: the whole caption fits the box.
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "CQtPlatform.h"

// Sets up a box with a short text and a long caption and checks that the box is at least as wide
// as the caption.
TEST(QtPlatformMessages, AShortMessageWithALongCaptionIsWideEnoughForTheCaption)
{
    KMessage message;
    message.text = "Delete?";
    message.caption = "Editing the Order Specification of Kitchen-01";
    message.icon = MsgIcon::Question;
    message.buttons = MsgButtons::YesNo;
    QMessageBox box;
    CQtPlatform::SetUpMessageBox(box, message);
    box.show();
    // The caption is measured in the title bar's font, which may differ from the font of the text;
    // kTitleBarButtons is added on top.
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
    EXPECT_EQ(box.windowTitle().toStdString(), message.caption);
    EXPECT_GE(box.width(), title + CQtPlatform::kTitleBarButtons);
}
