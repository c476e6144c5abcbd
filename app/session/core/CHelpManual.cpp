/*
 * Loads a folder of HTML pages into memory and answers questions about them with a small tag
 * scanner instead of a full HTML parser. The constructor fills m_pages, and the lookups and the
 * search read from it afterwards. Scan splits a page into tags and text runs and hands them to
 * callbacks, on which Links, PlainText and Contents are built. Search works on the lower-case
 * plain text prepared at loading, so it does not scan the HTML again.
 */
#include "CHelpManual.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only and keeps the length, so a position found in the lowered copy is
// valid in the original and UTF-8 bytes stay intact.
std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened yields an empty text, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of attribute `name` inside one tag's text, empty when absent.
std::string Attribute(const std::string& tag, const std::string& name)
{
    // The search runs on the lowered copy, so `name` must be given in lower case; the value is cut
    // from the original tag and keeps its case.
    const std::string lower = Lower(tag);
    size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        // A blank must come before the name, so that "href" is not found inside "data-href".
        const bool starts = at > 0 && (lower[at - 1] == ' ' || lower[at - 1] == '\n' || lower[at - 1] == '\t');
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (starts && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // occur inside. Values without quotes are not recognised.
                const size_t end = tag.find(tag[p], p + 1);
                if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
            }
        }
        at += name.size();
    }
    return {};
}

// The name of a tag ("a", "/ul", "img"), lower case.
std::string TagName(const std::string& tag)
{
    size_t end = 0;
    while (end < tag.size() && tag[end] != ' ' && tag[end] != '\n' && tag[end] != '\t' && tag[end] != '/')
        ++end;
    // The loop above stops at once on the slash of a closing tag, so the name is measured again
    // from behind it: "/ul" stays "/ul", while "br/" gives "br".
    if (!tag.empty() && tag[0] == '/') {
        end = 1;
        while (end < tag.size() && tag[end] != ' ' && tag[end] != '>') ++end;
    }
    return Lower(tag.substr(0, end));
}

// Decodes in one pass, and decoded text is not looked at again: "&amp;lt;" becomes "&lt;", not
// "<". An entity missing from the table is copied unchanged.
std::string Decode(const std::string& s)
{
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "},
        {"&times;", "x"}, {"&ndash;", "-"}, {"&mdash;", "-"}};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool done = false;
        if (s[i] == '&')
            for (const auto& [name, text] : kEntities) {
                const size_t n = std::char_traits<char>::length(name);
                if (s.compare(i, n, name) == 0) {
                    out += text;
                    i += n;
                    done = true;
                    break;
                }
            }
        if (!done) out += s[i++];
    }
    return out;
}

// Calls `tag(text inside <...>)` and `text(run between tags)` in order.
template <class OnTag, class OnText>
void Scan(const std::string& html, OnTag tag, OnText text)
{
    size_t i = 0;
    while (i < html.size()) {
        const size_t open = html.find('<', i);
        if (open == std::string::npos) {
            text(html.substr(i));
            return;
        }
        if (open > i) text(html.substr(i, open - i));
        // A comment may contain ">", so it runs to "-->". The callback gets it without the outer
        // brackets: "<!--contents-->" arrives as "!--contents--". An unclosed comment takes the
        // rest of the page.
        if (html.compare(open, 4, "<!--") == 0) {
            const size_t end = html.find("-->", open);
            tag(html.substr(open + 1, (end == std::string::npos ? html.size() : end + 2) - open - 1));
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        const size_t close = html.find('>', open);
        // A tag that is never closed ends the scan, and what follows it is dropped.
        if (close == std::string::npos) return;
        tag(html.substr(open + 1, close - open - 1));
        i = close + 1;
    }
}

std::string Fold(const std::string& s)
{
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            // A blank is only remembered here and written before the next visible character, so
            // none appears at the start or the end.
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

} // namespace

CHelpManual::CHelpManual(const std::string& folder) : m_folder(folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
        Page page;
        page.html = ReadFile(entry.path());
        const size_t open = Lower(page.html).find("<title>");
        const size_t close = Lower(page.html).find("</title>");
        // The 7 is the length of "<title>". Entities are decoded before folding, so that a space
        // from "&nbsp;" is folded as well.
        if (open != std::string::npos && close != std::string::npos && close > open)
            page.title = Fold(Decode(page.html.substr(open + 7, close - open - 7)));
        page.lowerText = Lower(PlainText(page.html));
        // The directory is read in no particular order; the map sorts by file name, which gives
        // Pages its order and Search its order among equal counts.
        m_pages.emplace(entry.path().filename().string(), std::move(page));
    }
}

std::vector<std::string> CHelpManual::Pages() const
{
    std::vector<std::string> names;
    for (const auto& [name, page] : m_pages) names.push_back(name);
    return names;
}

bool CHelpManual::Resolves(const std::string& target) const
{
    const size_t hash = target.find('#');
    const std::string page = target.substr(0, hash);
    if (!HasPage(page)) {
        std::error_code error;
        // A target that is not a page, such as an image, resolves when it is a regular file in the
        // folder, but not with an anchor.
        return hash == std::string::npos && fs::is_regular_file(fs::path(m_folder) / page, error);
    }
    if (hash == std::string::npos) return true;
    const std::string anchor = target.substr(hash + 1);
    const std::string& html = Html(page);
    return html.find("id=\"" + anchor + "\"") != std::string::npos ||
           html.find("name=\"" + anchor + "\"") != std::string::npos;
}

std::string CHelpManual::Title(const std::string& page) const
{
    const auto it = m_pages.find(page);
    return it == m_pages.end() ? std::string() : it->second.title;
}

const std::string& CHelpManual::Html(const std::string& page) const
{
    // Gives unknown pages an empty text that outlives the call, since the result is a reference.
    static const std::string kNone;
    const auto it = m_pages.find(page);
    return it == m_pages.end() ? kNone : it->second.html;
}

std::vector<std::string> CHelpManual::Links(const std::string& html)
{
    std::vector<std::string> links;
    Scan(
        html,
        [&](const std::string& tag) {
            const std::string name = TagName(tag);
            const std::string value = name == "a" ? Attribute(tag, "href") : name == "img" ? Attribute(tag, "src") : "";
            if (!value.empty()) links.push_back(value);
        },
        [](const std::string&) {});
    return links;
}

std::string CHelpManual::PlainText(const std::string& html)
{
    std::string text;
    bool skip = false;   // inside <head>: the title is not body text
    Scan(
        html,
        [&](const std::string& tag) {
            const std::string name = TagName(tag);
            if (name == "head") skip = true;
            if (name == "/head") skip = false;
            // Each tag leaves a space, so that "<td>a</td><td>b</td>" reads "a b" and not "ab";
            // Fold merges the surplus.
            text += ' ';
        },
        [&](const std::string& run) {
            if (!skip) text += run;
        });
    // Decoding comes after the tags are gone, otherwise "&lt;b&gt;" in the text would be taken for
    // a tag.
    return Fold(Decode(text));
}

bool CHelpManual::IsExternal(const std::string& href)
{
    const std::string lower = Lower(href);
    return lower.rfind("http:", 0) == 0 || lower.rfind("https:", 0) == 0 || lower.rfind("mailto:", 0) == 0;
}

std::vector<CHelpManual::Entry> CHelpManual::Contents() const
{
    std::vector<Entry> entries;
    // Starts at -1 so that the first "ul" inside the markers brings the depth to 0.
    int depth = -1;
    bool inside = false;
    bool inLink = false;
    Entry current;
    Scan(
        Html("index.html"),
        [&](const std::string& tag) {
            if (tag.rfind("!--", 0) == 0) {
                // Cuts the leading "!--" and the trailing "--", 5 characters in all:
                // "!--contents--" has 13 and leaves the 8 of "contents".
                const std::string comment = Fold(tag.substr(3, tag.size() >= 5 ? tag.size() - 5 : 0));
                if (comment == "contents") inside = true;
                if (comment == "/contents") inside = false;
                return;
            }
            if (!inside) return;
            const std::string name = TagName(tag);
            if (name == "ul") ++depth;
            if (name == "/ul") --depth;
            if (name == "a") {
                // A link outside any list would have depth -1 and is put at the top level instead.
                current = Entry{std::max(depth, 0), {}, Attribute(tag, "href")};
                inLink = true;
            }
            if (name == "/a" && inLink) {
                current.title = Fold(Decode(current.title));
                entries.push_back(current);
                inLink = false;
            }
        },
        [&](const std::string& run) {
            // Link text may come in several runs when tags are nested in it, so it is collected
            // here and decoded and folded at "/a".
            if (inLink) current.title += run;
        });
    return entries;
}

std::vector<CHelpManual::Hit> CHelpManual::Search(const std::string& query) const
{
    std::vector<std::string> words;
    std::istringstream in(Lower(query));
    for (std::string word; in >> word;) words.push_back(word);
    std::vector<Hit> hits;
    // Without this, a blank query would match every page, as no word could fail.
    if (words.empty()) return hits;
    for (const auto& [name, page] : m_pages) {
        int count = 0;
        bool all = true;
        for (const std::string& word : words) {
            int n = 0;
            // Counts occurrences that do not overlap, also inside longer words: "plan" is found in
            // "planning".
            for (size_t at = page.lowerText.find(word); at != std::string::npos;
                 at = page.lowerText.find(word, at + word.size()))
                ++n;
            if (n == 0) {
                all = false;
                break;
            }
            // The counts of all words are added: 3 hits for one and 2 for another rank the page
            // with 5.
            count += n;
        }
        if (all) hits.push_back({name, page.title, count});
    }
    // The stable sort leaves pages with equal counts in name order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.count > b.count; });
    return hits;
}
