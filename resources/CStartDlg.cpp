/*
 * Shows a frameless splash picture with texts over it and closes itself by a timer. The
 * constructor fixes the window size from the font, showing the window centres it and starts the
 * timer, and the timer event accepts the dialog. Painting recomputes the layout from the current
 * size each time, so no text positions are stored.
 */
#include "CStartDlg.h"

#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "RcrPictures.h"
#include "RcrStringIds.h"
#include "RcrStrings.h"
#include "ui_CStartDlg.h"

namespace {

constexpr int kWidthDlu = 191;
constexpr int kHeightDlu = 94;
constexpr int kSplashPicture = 904;
const QColor kDarkBlue(0, 0, 100);

QString ProductName()
{
    const char* name = RcrString(StrId::ProductName);
    return name ? QString::fromUtf8(name) : QString();
}

}  // namespace

CStartDlg::CStartDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::CStartDlg>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(ProductName());
    setFixedSize(DialogUnitsToPixels(font(), kWidthDlu, kHeightDlu));
}

CStartDlg::~CStartDlg() = default;

QSize CStartDlg::DialogUnitsToPixels(const QFont& font, int dluX, int dluY)
{
    // A dialog unit is a quarter of the font's average character width across
    // and an eighth of its height down.
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double average = metrics.horizontalAdvance(letters) / double(letters.size());
    // Adding 0.5 rounds to the nearest pixel. With an average width of 8 and a height of 16, 191 x
    // 94 units become 382 x 188 pixels.
    return {int(dluX * average / 4 + 0.5), int(dluY * metrics.height() / 8.0 + 0.5)};
}

void CStartDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // 0 means that no timer runs; a repeated show event must not start a second one.
    if (!m_timer) m_timer = startTimer(kShowMs);
}

void CStartDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer) return QDialog::timerEvent(event);
    // Qt timers repeat until killed, so this one is stopped before the dialog is accepted.
    killTimer(m_timer);
    m_timer = 0;
    accept();
}

std::vector<CStartDlg::SplashText> CStartDlg::Layout(const QSize& size)
{
    const int w = size.width(), h = size.height();
    // Sizes and positions are cut to whole pixels: at 382 x 188 the small text is 16 high, the
    // large one 22, and the first text starts at (229, 37).
    const int small = int(0.09 * h), large = int(0.12 * h);
    auto at = [&](double x, double y) { return QPoint(int(x * w), int(y * h)); };
    return {
        {QStringLiteral("\u00a9 Vettamo"), at(0.6, 0.2), small, false, kDarkBlue, QColor()},
        {QStringLiteral("for workshops"), at(0.6, 0.3), small, false, kDarkBlue, QColor()},
        {QStringLiteral("version 4.1"), at(0.78, 0.52), small, false, Qt::white, kDarkBlue},
        {ProductName(), at(0.55, 0.66), large, true, Qt::white, kDarkBlue},
        {QStringLiteral("vettamo.example"), at(0.6, 0.88), small, false, kDarkBlue, Qt::white},
    };
}

namespace {
QFont SplashFont(const CStartDlg::SplashText& t)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    // Qt needs a pixel size above 0, but a height under 12 makes the small size 0.
    font.setPixelSize(qMax(1, t.pixelSize));
    font.setWeight(t.bold ? QFont::Bold : QFont::Normal);
    return font;
}
}  // namespace

QRect CStartDlg::TextBox(const SplashText& t, const QSize& size)
{
    const QFontMetrics metrics(SplashFont(t));
    const int pad = qMax(2, t.pixelSize / 4);
    QRect box(t.topLeft, QSize(metrics.horizontalAdvance(t.text) + 2 * pad, metrics.height()));
    const int margin = qMax(2, size.width() / 50);
    // QRect::right() is left + width - 1, hence the extra 1. At width 382 the margin is 7 and the
    // last allowed column 374. The left edge is corrected afterwards, so a text too wide for both
    // margins keeps its beginning visible.
    if (box.right() > size.width() - 1 - margin) box.moveRight(size.width() - 1 - margin);
    if (box.left() < margin) box.moveLeft(margin);
    return box;
}

void CStartDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), RcrBitmap(kSplashPicture, size()));
    for (const SplashText& t : Layout(size())) {
        painter.setFont(SplashFont(t));
        const QRect box = TextBox(t, size());
        if (t.background.isValid()) painter.fillRect(box, t.background);
        painter.setPen(t.color);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, t.text);
    }
}
