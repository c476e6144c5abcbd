/*
 * Tests the splash window and the pictures of the resource library. The window is run for real to
 * measure how long it stays, while its texts are checked through the static Layout and TextBox,
 * which need no window on the screen. One test paints the window into an image and counts pixels,
 * to see that the name is really drawn.
 */
#include <algorithm>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include "CStartDlg.h"
#include "RcrPictures.h"

TEST(CStartDlg, ClosesItselfAfterAboutOneSecond)
{
    CStartDlg splash;
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Korvo Q-Plan"));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // Should the timer never fire, the test ends anyway and fails below.
    QTimer::singleShot(5000, &splash, &QDialog::reject);
    QElapsedTimer clock;
    clock.start();
    // Blocks until the dialog ends. Its own timer gives Accepted and the emergency exit above
    // gives Rejected, so the result tells which of the two closed it.
    const int result = splash.exec();
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(result, QDialog::Accepted);
    // The lower bound leaves room below one second, because coarse Qt timers may fire a little
    // early. The upper one allows for a slow machine but stays below the 5000 ms of the emergency
    // exit.
    EXPECT_GE(elapsed, 900);
    EXPECT_LT(elapsed, 3000);
}

TEST(CStartDlg, TextsSitAtFixedProportionsOfTheClientArea)
{
    // At 400 x 200 the fractions are easy to check: (240, 40) is 0.6 of the width and 0.2 of the
    // height, and (312, 104) is 0.78 and 0.52.
    const std::vector<CStartDlg::SplashText> texts = CStartDlg::Layout(QSize(400, 200));
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].topLeft, QPoint(240, 40));
    EXPECT_EQ(texts[1].topLeft, QPoint(240, 60));
    EXPECT_EQ(texts[2].text, QStringLiteral("version 4.1"));
    EXPECT_EQ(texts[2].topLeft, QPoint(312, 104));
    EXPECT_EQ(texts[3].text, QStringLiteral("Korvo Q-Plan"));
    EXPECT_EQ(texts[3].topLeft, QPoint(220, 132));
    EXPECT_EQ(texts[3].pixelSize, 24);
    EXPECT_TRUE(texts[3].bold);
    EXPECT_EQ(texts[3].color, QColor(Qt::white));
    EXPECT_EQ(texts[3].background, QColor(0, 0, 100));
    EXPECT_EQ(texts[4].topLeft, QPoint(240, 176));
    EXPECT_EQ(texts[4].pixelSize, 18);
    EXPECT_EQ(texts[4].background, QColor(Qt::white));
}

TEST(CStartDlg, NoTextTouchesTheEdge)
{
    CStartDlg splash;
    for (const QSize size : {splash.size(), QSize(400, 200), QSize(300, 220)}) {
        for (const CStartDlg::SplashText& t : CStartDlg::Layout(size)) {
            const QRect box = CStartDlg::TextBox(t, size);
            // A clear margin of a fiftieth of the width on either side.
            const int margin = std::max(2, size.width() / 50);
            // QRect::right() is the last column inside the box, hence the -1. At a width of 400
            // the margin is 8, so the box may reach column 391.
            EXPECT_LE(box.right(), size.width() - 1 - margin) << t.text.toStdString() << " at " << size.width();
            EXPECT_GE(box.left(), margin) << t.text.toStdString();
        }
    }
}

TEST(CStartDlg, PaintsPictureAndReadableName)
{
    // Without a font that fontconfig finds every text would be empty boxes.
    EXPECT_FALSE(QFontInfo(QFont(QStringLiteral("Arial"))).family().isEmpty());
    CStartDlg splash;
    // grab() paints the widget into a pixmap without showing it, so no timing is involved.
    const QImage image = splash.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const CStartDlg::SplashText name = CStartDlg::Layout(image.size())[3];
    int white = 0, blue = 0;
    for (int y = name.topLeft.y(); y < name.topLeft.y() + name.pixelSize; ++y)
        for (int x = name.topLeft.x(); x < image.width() - 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Letters are smoothed at their edges, so anything bright counts as white, while the
            // background must match its colour exactly. Both counts are needed: blue alone would
            // be a bar without letters.
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++white;
            if (c == QColor(0, 0, 100)) ++blue;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(blue, 20);
}

TEST(RcrPictures, PicturesOfTheResourceLibraryAreFoundById)
{
    for (int id : {902, 903}) {
        const QPixmap pattern = RcrBitmap(id);
        ASSERT_FALSE(pattern.isNull()) << id;
        EXPECT_EQ(pattern.size(), QSize(8, 8)) << id;
    }
    // With a size given, the picture has to come back in exactly that size.
    EXPECT_EQ(RcrBitmap(904, QSize(300, 150)).size(), QSize(300, 150));
    for (int id : {5001, 5002, 5004, 5006, 5008, 5009, 5011, 5013, 5018, 5019, 5024})
        EXPECT_FALSE(RcrIcon(id).pixmap(16, 16).isNull()) << id;
    // Unknown ids give a null icon and a null picture, which callers can test for.
    EXPECT_TRUE(RcrIcon(4999).isNull());
    EXPECT_TRUE(RcrBitmap(4999).isNull());
}
