#pragma once
// The manual without its window: the HTML pages of one folder, their titles,
// links and plain text, the contents tree of the index page and a search over
// the pages. Pages are the program's own plain HTML; only what the manual
// itself uses is read (a, img, title, lists of the contents).
#include <map>
#include <string>
#include <vector>

class CHelpManual {
public:
    // Reads every *.html file of `folder`; an empty manual when it is missing.
    explicit CHelpManual(const std::string& folder);

    const std::string& Folder() const { return m_folder; }
    bool Empty() const { return m_pages.empty(); }
    // Page files, sorted by name.
    std::vector<std::string> Pages() const;
    bool HasPage(const std::string& page) const { return m_pages.count(page) != 0; }
    // `page` may carry an "#anchor": true when the file has that anchor too.
    bool Resolves(const std::string& target) const;
    std::string Title(const std::string& page) const;
    const std::string& Html(const std::string& page) const;

    // Every href and img src of a page, in order, as written.
    static std::vector<std::string> Links(const std::string& html);
    // The text of a page without its tags, entities decoded, space folded.
    static std::string PlainText(const std::string& html);
    // Whether an href points outside the manual (a web or mail address).
    static bool IsExternal(const std::string& href);

    // The contents tree: the nested lists between <!--contents--> and
    // <!--/contents--> of the index page, one entry per link, in order.
    struct Entry {
        int depth;            // 0 for the top level
        std::string title;
        std::string target;   // page with an optional #anchor
    };
    std::vector<Entry> Contents() const;

    // Pages holding every word of `query` (case-insensitive), most hits first.
    struct Hit {
        std::string page;
        std::string title;
        int count;
    };
    std::vector<Hit> Search(const std::string& query) const;

private:
    struct Page {
        std::string html;
        std::string title;
        std::string lowerText;
    };
    std::string m_folder;
    std::map<std::string, Page> m_pages;
};
