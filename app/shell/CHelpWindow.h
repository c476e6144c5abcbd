#pragma once
// The program's manual in a window of its own: the contents tree and a search
// over the pages on the left, the page on the right, Back, Forward and
// Contents above. One window serves the whole program; a help context, a
// window class or a page opens it at its page. A context or window without a
// page opens the index and says so above it, as does a missing manual.
//
// Help asked for from a modal dialog or message box must be usable while that
// dialog stays open: the window then stands on the dialog until it closes.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "CHelpManual.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(const std::string& folder, QWidget* parent = nullptr);
    ~CHelpWindow() override;

    // The one window of the program, made on first use from ManualFolder().
    static CHelpWindow& Shared();
    // It, when it has been made (tests look at what it shows).
    static CHelpWindow* Existing();
    // The manual's folder: "help" in the working folder when it holds the
    // index, else the one installed beside the program (share/korvo/help,
    // which the build tree has too).
    static std::string ManualFolder();

    // Opens the page of a help context; the index with a note when none.
    void ShowTopic(int contextId);
    // Opens the page of a window class (the first of `classNames` that has
    // one); the index with a note when none has.
    void ShowWindowTopic(const std::vector<std::string>& classNames);
    // Opens `target` (a page with an optional "#anchor") with `notice` above
    // it (none when empty), shows the window and brings it to the front.
    void Open(const std::string& target, const QString& notice = {});

    // Fills the search list with the pages holding every word of `text`.
    void Search(const QString& text);

    const CHelpManual& Manual() const { return *m_manual; }
    // The page shown now, without its anchor.
    std::string CurrentPage() const;
    QString Notice() const;
    QTextBrowser* Browser() const { return m_browser; }
    QTreeWidget* ContentsTree() const { return m_contents; }
    QListWidget* SearchResults() const { return m_results; }
    QLineEdit* SearchField() const { return m_searchText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContents();
    void ShowOnTop();
    void OnAnchor(const QUrl& url);

    std::unique_ptr<CHelpManual> m_manual;
    QTabWidget* m_tabs;
    QTreeWidget* m_contents;
    QLineEdit* m_searchText;
    QListWidget* m_results;
    QLabel* m_notice;
    QTextBrowser* m_browser;
    QPointer<QWidget> m_owner;   // the modal dialog the window stands on
};
