/*
 * Turns a label into a clickable link. The model holds the target and the visited, hover and
 * underline state, and decides the colour; the widget copies that state into font, palette and
 * tooltip through UpdateLook, and fits its size through PositionWindow. A click runs the shared
 * opener or the desktop's handler, reports the outcome to the model and then redraws.
 */
#include "CHyperLink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLayout>
#include <QMouseEvent>
#include <QUrl>

#include "KPlatform.h"

namespace {
CHyperLink::Opener& OpenerSlot()
{
    // One opener serves all links. While it is empty, OnClicked uses the desktop's handler.
    static CHyperLink::Opener opener;
    return opener;
}

// No application to open the target with: the nearest of the opening errors.
constexpr int kNoApplication = 31;

QColor FromColorRef(uint32_t c)
{
    // This value marks a palette colour, so it must be tested before its bytes are read as red,
    // green and blue.
    if (c == CHyperLinkModel::kSystemHighlight) return QApplication::palette().color(QPalette::Highlight);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
}  // namespace

CHyperLink::CHyperLink(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

CHyperLink* CHyperLink::Subclass(QLabel* label)
{
    auto* link = new CHyperLink(label->parentWidget());
    link->setObjectName(label->objectName());
    link->setGeometry(label->geometry());
    link->setFont(label->font());
    link->setAlignment(label->alignment());
    link->setText(label->text());
    // replaceWidget hands back the layout item of the old label, which the caller must delete;
    // null, when the label was not in the layout, is harmless to delete.
    if (QLayout* layout = label->parentWidget() ? label->parentWidget()->layout() : nullptr)
        delete layout->replaceWidget(label, link);
    // The label lives until the event loop deletes it. Without its name, a search by name finds
    // the link instead. Callers must switch to the returned pointer.
    label->setObjectName(QString());
    label->hide();
    label->deleteLater();
    // Bind reads the text, font and alignment, so it has to follow the copying above.
    link->Bind();
    link->show();
    return link;
}

void CHyperLink::Bind()
{
    setText(QString::fromStdString(m_model.Bind(text().toStdString())));
    UpdateLook();
    PositionWindow();
}

void CHyperLink::SetOpener(Opener opener) { OpenerSlot() = std::move(opener); }

void CHyperLink::SetURL(const QString& url)
{
    m_model.m_strURL = url.toStdString();
    setToolTip(url);
    PositionWindow();
}

void CHyperLink::SetVisited(bool visited)
{
    m_model.m_bVisited = visited;
    UpdateLook();
}

void CHyperLink::SetUnderline(bool underline)
{
    m_model.m_bUnderline = underline;
    UpdateLook();
    PositionWindow();
}

void CHyperLink::UpdateLook()
{
    QFont f = font();
    f.setUnderline(m_model.m_bUnderline);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, FromColorRef(m_model.TextColour()));
    setPalette(p);
    setToolTip(GetURL());
    update();
}

// Call this after a change of text or font, since both set the size.
void CHyperLink::PositionWindow()
{
    // In a layout the layout places the control; it only asks for its text's size.
    if (!m_model.m_bAutoSize || (parentWidget() && parentWidget()->layout())) return;
    const QFontMetrics metrics(font());
    const KSize extent{metrics.horizontalAdvance(text()), metrics.height()};
    const QRect g = geometry();
    const Qt::Alignment a = alignment();
    const auto horizontal = a & Qt::AlignHCenter ? CHyperLinkModel::kCenter
                            : a & Qt::AlignRight ? CHyperLinkModel::kRight
                                                 : CHyperLinkModel::kLeft;
    // Right and bottom are exclusive here: left 10 and width 100 give 110, where QRect::right()
    // would give 109. The subtraction below turns them back into a size.
    const KRect r = CHyperLinkModel::Fit({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}, extent,
                                         horizontal, (a & Qt::AlignVCenter) != 0);
    setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void CHyperLink::OnClicked()
{
    const QString url = GetURL();
    // The target is handed to the desktop as an address, never run as a command.
    const bool opened = OpenerSlot() ? OpenerSlot()(url) : QDesktopServices::openUrl(QUrl(url));
    m_model.Clicked(opened);
    UpdateLook();
    // The opener returns only true or false, so all failures share one error text.
    if (!opened) {
        QApplication::beep();
        KMessageText(CHyperLinkModel::ErrorText(kNoApplication), MsgIcon::Exclamation);
    }
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) OnClicked();
    QLabel::mouseReleaseEvent(event);
}

void CHyperLink::enterEvent(QEnterEvent* event)
{
    m_model.m_bHover = true;
    UpdateLook();
    QLabel::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event)
{
    m_model.m_bHover = false;
    UpdateLook();
    QLabel::leaveEvent(event);
}
