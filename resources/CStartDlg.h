#pragma once
// The start-up splash: a frameless window centred on the screen that shows
// the product picture and name for one second and then closes itself with
// Accepted. Start-up runs it modally with exec().
#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

namespace Ui {
class CStartDlg;
}

class CStartDlg : public QDialog {
    Q_OBJECT
public:
    // How long the splash stays, in milliseconds.
    static constexpr int kShowMs = 1000;

    explicit CStartDlg(QWidget* parent = nullptr);
    ~CStartDlg() override;

    // One text of the splash: its top-left corner, pixel height, weight and
    // colours (background transparent when invalid).
    struct SplashText {
        QString text;
        QPoint topLeft;
        int pixelSize = 0;
        bool bold = false;
        QColor color;
        QColor background;
    };
    // Where the texts go on a client area of `size`: fixed proportions of it.
    static std::vector<SplashText> Layout(const QSize& size);
    // The box a text is painted in: as wide as the text with a little room
    // on each side, moved in from the edge so that no text touches it.
    static QRect TextBox(const SplashText& text, const QSize& size);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    static QSize DialogUnitsToPixels(const QFont& font, int dluX, int dluY);

    std::unique_ptr<Ui::CStartDlg> m_ui;
    int m_timer = 0;
};
