#pragma once
// A text that is a link: drawn in the link colour (another once visited, the
// highlight colour while the mouse is over it), underlined, with a hand
// cursor and the target as its tooltip. A click opens the target with the
// desktop's default handler for it (the browser, the mail program); a
// failure is reported in a message box.
#include <QLabel>
#include <functional>

#include "CHyperLinkModel.h"

class CHyperLink : public QLabel {
    Q_OBJECT
public:
    explicit CHyperLink(QWidget* parent = nullptr);

    // Takes over a label of a form: its place, text and font.
    static CHyperLink* Subclass(QLabel* label);

    void SetURL(const QString& url);
    QString GetURL() const { return QString::fromStdString(m_model.m_strURL); }
    void SetVisited(bool visited);
    bool GetVisited() const { return m_model.m_bVisited; }
    void SetUnderline(bool underline);
    bool GetUnderline() const { return m_model.m_bUnderline; }
    const CHyperLinkModel& Model() const { return m_model; }

    // Opens a target; replaceable by tests. The default is QDesktopServices.
    using Opener = std::function<bool(const QString& url)>;
    static void SetOpener(Opener opener);

    // The click: opens the target and shows the result.
    void OnClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Bind();
    void UpdateLook();
    void PositionWindow();

    CHyperLinkModel m_model;
};
