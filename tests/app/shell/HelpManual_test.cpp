// The manual against the program: every help context the code passes, every
// command and every window class has a page; every page is in the contents
// of the index; every link and picture resolves; the search finds words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "CHelpManual.h"
#include "CHelpTopics.h"
#include "CommandTable.h"
#include "RcrStringIds.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// The build passes the source folder in as KORVO_SOURCE_DIR, so these tests read the real sources,
// string tables and help pages and need that folder at run time.
const std::string kSource = KORVO_SOURCE_DIR;

// The manual is loaded at the first call and then shared by the tests, so none of them may depend
// on changing it.
const CHelpManual& Manual()
{
    static const CHelpManual manual(kSource + "/help");
    return manual;
}

std::string ReadAll(const fs::path& path)
{
    // Binary mode leaves line ends and bytes untouched. A file that cannot be opened gives an
    // empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Name -> id of every named string of the string tables.
std::map<std::string, int> StringIds()
{
    std::map<std::string, int> ids;
    for (const auto& entry : fs::directory_iterator(kSource + "/resources/strings")) {
        std::istringstream in(ReadAll(entry.path()));
        // A line counts when it starts with a number, a tab, a name and another tab: "12", tab,
        // "MsgSample", tab, text gives ids["MsgSample"] = 12. Lines without a name in the second
        // column are skipped.
        static const std::regex line(R"(^(\d+)\t([A-Za-z]\w*)\t)");
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            // A name met again overwrites the earlier id, and directory order is unspecified, so
            // tables that share a name have to agree on its number.
            if (std::regex_search(text, m, line)) ids[m[2]] = std::stoi(m[1]);
        }
    }
    return ids;
}

// The help contexts written in the program's sources: the Help buttons'
// calls, the help constants, the plan lists' contexts, the prompts' and the
// nesting run's messages. An expression this cannot read is reported, so a
// new way of passing a context is never passed over.
class CodeContexts {
public:
    // Works in three passes: read the files, gather the constants, then collect the contexts. The
    // constants of all files must be known before the last pass, because an expression may name
    // one defined in a file that sorts later.
    CodeContexts()
    {
        // Files are keyed by their path below the source folder, which is also how a failure names
        // the place. A folder missing from this list on disk makes the iterator throw.
        for (const char* folder : {"app", "controls", "data", "exchange", "units"})
            for (const auto& entry : fs::recursive_directory_iterator(kSource + "/" + folder))
                if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                    m_files[fs::relative(entry.path(), kSource).string()] = ReadAll(entry.path());
        // Keeps the text between "=" and ";" unevaluated, since a constant may itself be a sum of
        // other constants. Evaluate works it out when it is asked for.
        static const std::regex constant(R"(constexpr int (k\w+) = ([^;]+);)");
        for (const auto& [name, text] : m_files)
            for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
                m_constants[name][(*it)[1]] = (*it)[2];
        for (const auto& [name, text] : m_files) Collect(name, text);
    }

    // Holds the first place only when several pass the same context.
    std::map<int, std::string> found;   // context -> where it is passed
    // File and expression of each context that Evaluate gave up on. The test demands that this
    // stays empty.
    std::vector<std::string> unread;

private:
    void Add(const std::string& file, const std::string& expression)
    {
        // Three outcomes: nullopt is reported as unread, 0 is dropped because the number comes
        // from a caller, and anything else is recorded with its place.
        const std::optional<int> value = Evaluate(file, expression);
        if (!value) {
            unread.push_back(file + ": " + expression);
            return;
        }
        if (*value != 0) found.emplace(*value, file + ": " + expression);
    }

    void Collect(const std::string& file, const std::string& text)
    {
        // The argument may contain an empty pair of brackets, so "ShowHelp(HelpContext());" yields
        // "HelpContext()".
        static const std::regex showHelp(R"(ShowHelp\(((?:[^;(){}]|\(\))*)\);)");
        static const std::regex helpConstant(R"(constexpr int (kHelp\w+) = ([^;]+);)");
        static const std::regex listContext(R"(HelpContext\(\) const override \{ return (\d+); \})");
        static const std::regex prompt(R"(AskAfter\(text, (StrId::\w+))");
        static const std::regex helpField(R"(helpId = ([^;]+);)");
        // These messages use the string id itself as the context, without a base added, and only
        // when the fourth argument is a literal true.
        static const std::regex runMessage(R"(Ask\((StrId::\w+), MsgIcon::\w+, MsgButtons::\w+, true)");
        for (std::sregex_iterator it(text.begin(), text.end(), showHelp), end; it != end; ++it)
            Add(file, (*it)[1]);
        // A constant whose name ends in "Base" is an offset to add to, not a context, so it is not
        // looked up as a page of its own.
        for (std::sregex_iterator it(text.begin(), text.end(), helpConstant), end; it != end; ++it)
            if (!std::string((*it)[1]).ends_with("Base")) Add(file, (*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), listContext), end; it != end; ++it)
            Add(file, (*it)[1]);
        // The call names only the string, so the prompt base is put in front as text and Evaluate
        // adds the two numbers.
        for (std::sregex_iterator it(text.begin(), text.end(), prompt), end; it != end; ++it)
            Add(file, "kHelpPromptBase + " + std::string((*it)[1]));
        for (std::sregex_iterator it(text.begin(), text.end(), helpField), end; it != end; ++it)
            Add(file, (*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), runMessage), end; it != end; ++it)
            Add(file, (*it)[1]);
    }

    // A sum of numbers, help constants and string ids; nullopt when a term
    // cannot be read. 0 for a context handed on from elsewhere (a parameter).
    std::optional<int> Evaluate(const std::string& file, const std::string& expression, int depth = 0)
    {
        // Compared as exact text after trimming. A parameter passed on under a new name is not in
        // the list, is then looked up as a constant and lands in unread, which is the cue to add
        // it here.
        static const std::set<std::string> kHandedOn = {"contextId", "helpId", "HelpContext()", "id",
                                                        "help ? id : 0", "topic", "message.helpId",
                                                        "command"};
        // Strips spaces and newlines, so an argument broken over two lines still compares equal. A
        // blank string becomes empty: the npos from the second search plus 1 wraps to 0.
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(" \n"));
            s.erase(s.find_last_not_of(" \n") + 1);
            return s;
        };
        if (kHandedOn.count(trim(expression))) return 0;
        // Ends constants that refer to each other in a circle. The expression itself is depth 0,
        // so a chain of four constants can still be followed and a fifth gives nullopt.
        if (depth > 4) return std::nullopt;
        int sum = 0;
        std::istringstream terms(expression);
        // Splits at the plus signs: "HelpTopics::kDialogBase + 121" becomes a constant to look up
        // and the number 121.
        for (std::string term; std::getline(terms, term, '+');) {
            term = trim(term);
            // One unknown part makes the whole sum unknown, so a base plus a parameter counts as
            // handed on as well.
            if (kHandedOn.count(term)) return 0;
            if (!term.empty() && std::isdigit(static_cast<unsigned char>(term[0]))) {
                // Base 0 lets stoi follow the prefix, so "0x10" is read as 16.
                sum += std::stoi(term, nullptr, 0);
            } else if (term.rfind("StrId::", 0) == 0) {
                // Cuts off the seven characters of "StrId::" to get the name used in the string
                // tables.
                const auto id = m_strings.find(term.substr(7));
                if (id == m_strings.end()) return std::nullopt;
                sum += id->second;
            } else {
                // Drops any qualifier, as the constants are stored under their bare names:
                // "HelpTopics::kDialogBase" is looked up as "kDialogBase".
                const std::string name = term.substr(term.rfind(':') == std::string::npos ? 0 : term.rfind(':') + 1);
                std::optional<int> value = Constant(file, name, depth);
                if (!value) return std::nullopt;
                sum += *value;
            }
        }
        return sum;
    }

    // A constant of the same file, else of the one file that defines it.
    std::optional<int> Constant(const std::string& file, const std::string& name, int depth)
    {
        // The same file goes first, because two files may give one name different values. The
        // subscript adds an empty entry for a file without constants, which leaves the iterators
        // of a std::map valid.
        if (auto it = m_constants[file].find(name); it != m_constants[file].end())
            return Evaluate(file, it->second, depth + 1);
        for (const auto& [other, constants] : m_constants)
            if (auto it = constants.find(name); it != constants.end()) return Evaluate(other, it->second, depth + 1);
        return std::nullopt;
    }

    std::map<std::string, std::string> m_files;
    std::map<std::string, std::map<std::string, std::string>> m_constants;
    // Filled before the constructor's body runs, so Collect can already resolve string ids there.
    std::map<std::string, int> m_strings = StringIds();
};

TEST(HelpManual, EveryContextTheCodePassesHasAPage)
{
    CodeContexts code;
    // Comes first because an unread expression would otherwise drop out of the page checks below
    // without a trace.
    EXPECT_TRUE(code.unread.empty()) << "help contexts this test cannot read:\n" << ::testing::PrintToString(code.unread);
    // Each way of passing a context is seen: a Help button, a dialog number,
    // the plan lists, a prompt, a message of the nesting run, the Help menu.
    for (int known : {HelpTopics::kCommandBase + CommandId::AppAbout, HelpTopics::kCommandBase + CommandId::HotKeys,
                      HelpTopics::kDialogBase + 121, HelpTopics::kDialogBase + 107, 3, 2904,
                      HelpTopics::kPromptBase + StrId::MsgClosePlan, StrId::MsgNoStock})
        EXPECT_TRUE(code.found.count(known)) << "not found in the sources: " << known;
    for (const auto& [context, where] : code.found) {
        const std::string page = HelpTopics::PageOf(context);
        EXPECT_FALSE(page.empty()) << "no page for help context " << context << " (" << where << ")";
        // The empty page has already failed in the check above, so it is let through here and
        // reported once.
        EXPECT_TRUE(page.empty() || Manual().Resolves(page)) << page << " for " << where;
    }
}

TEST(HelpManual, EveryTopicCommandAndWindowHasAPage)
{
    // Stops the test at once when the folder gave no pages, instead of failing for each topic in
    // turn.
    ASSERT_FALSE(Manual().Empty()) << kSource + "/help";
    EXPECT_EQ(HelpTopics::PageOf(0), HelpTopics::kIndexPage);
    for (const HelpTopics::Topic& topic : HelpTopics::Topics())
        EXPECT_TRUE(Manual().Resolves(topic.page)) << topic.contextId << " -> " << topic.page;
    for (const CommandInfo& command : Commands()) {
        const std::string page = HelpTopics::PageOf(HelpTopics::kCommandBase + command.id);
        EXPECT_TRUE(!page.empty() && Manual().Resolves(page)) << "command " << std::hex << command.id << " -> " << page;
    }
    for (const HelpTopics::WindowTopic& window : HelpTopics::WindowTopics())
        EXPECT_TRUE(Manual().Resolves(window.page)) << window.className << " -> " << window.page;
    // An unknown number or class gives an empty string, not the index page. The other checks need
    // that difference to notice a missing page.
    EXPECT_EQ(HelpTopics::PageOf(0x2FFFF), "");
    EXPECT_EQ(HelpTopics::PageOfWindow("CNoSuchDlg"), "");
}

TEST(HelpManual, EveryPageIsInTheContentsAndReachableFromTheIndex)
{
    std::set<std::string> listed;
    for (const CHelpManual::Entry& entry : Manual().Contents()) {
        EXPECT_FALSE(entry.title.empty()) << entry.target;
        EXPECT_TRUE(Manual().Resolves(entry.target)) << entry.target;
        // Keeps the page without its anchor: "b.html#add" counts as "b.html". Without a "#" the
        // whole target is kept.
        listed.insert(entry.target.substr(0, entry.target.find('#')));
    }
    std::set<std::string> reached = {"index.html"};
    std::vector<std::string> queue = {"index.html"};
    // Follows links from the index until nothing new turns up. The insert succeeds once per page,
    // so pages that link to each other do not loop forever.
    while (!queue.empty()) {
        const std::string page = queue.back();
        queue.pop_back();
        for (const std::string& link : CHelpManual::Links(Manual().Html(page))) {
            const std::string target = link.substr(0, link.find('#'));
            // Pictures and missing pages are passed over here, as the link test below reports
            // targets that do not resolve.
            if (target.ends_with(".html") && Manual().HasPage(target) && reached.insert(target).second)
                queue.push_back(target);
        }
    }
    for (const std::string& page : Manual().Pages()) {
        EXPECT_TRUE(reached.count(page)) << page << " cannot be reached from the index";
        // The index holds the contents, so it alone need not be listed in them.
        EXPECT_TRUE(page == "index.html" || listed.count(page)) << page << " is not in the contents";
        EXPECT_FALSE(Manual().Title(page).empty()) << page << " has no title";
    }
}

TEST(HelpManual, EveryLinkAndPictureResolves)
{
    for (const std::string& page : Manual().Pages())
        for (const std::string& link : CHelpManual::Links(Manual().Html(page))) {
            EXPECT_FALSE(CHelpManual::IsExternal(link)) << page << " links outside the manual: " << link;
            // A link such as "#add" on b.html becomes "b.html#add", because Resolves gets no
            // current page to start from.
            const std::string target = link[0] == '#' ? page + link : link;
            EXPECT_TRUE(Manual().Resolves(target)) << page << ": " << link;
        }
}

TEST(HelpManual, ReadsTitlesLinksContentsAndSearchesAFixture)
{
    TempDir dir;
    const std::string folder = dir.Folder();
    // The temporary stream closes at the end of the statement, so the page is on disk before the
    // manual reads the folder. Folder() has to end in a separator, as file names are appended
    // directly.
    std::ofstream(folder + "index.html")
        << "<html><head><title>Start &amp; go</title></head><body>\n"
           "<!--contents--><ul><li><a href=\"a.html\">Sheets</a>\n"
           "<ul><li><a href=\"b.html#add\">Adding a <b>sheet</b></a></li></ul></li></ul><!--/contents-->\n"
           "<p><img src=\"pic.png\"> <a href='https://example.org'>web</a></p></body></html>";
    std::ofstream(folder + "a.html") << "<html><head><title>Sheets</title></head><body>Board SHEETS, "
                                        "sheets and rests. <a href=\"b.html\">b</a></body></html>";
    std::ofstream(folder + "b.html") << "<title>B</title><body><h2 id=\"add\">Add</h2>a sheet of "
                                        "chipboard</body>";
    const CHelpManual manual(folder);
    EXPECT_EQ(manual.Pages(), (std::vector<std::string>{"a.html", "b.html", "index.html"}));
    EXPECT_EQ(manual.Title("index.html"), "Start & go");
    // Links come in document order from both href and src, with either kind of quote, and external
    // addresses are included.
    EXPECT_EQ(CHelpManual::Links(manual.Html("index.html")),
              (std::vector<std::string>{"a.html", "b.html#add", "pic.png", "https://example.org"}));
    EXPECT_TRUE(manual.Resolves("b.html#add"));
    EXPECT_FALSE(manual.Resolves("b.html#none"));
    EXPECT_FALSE(manual.Resolves("pic.png"));   // named but not there
    EXPECT_TRUE(CHelpManual::IsExternal("https://example.org"));

    // Only links between the two contents markers count. The inner list gives depth 1, and tags
    // inside a link's text are left out of its title.
    const auto contents = manual.Contents();
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].depth, 0);
    EXPECT_EQ(contents[0].title, "Sheets");
    EXPECT_EQ(contents[1].depth, 1);
    EXPECT_EQ(contents[1].title, "Adding a sheet");
    EXPECT_EQ(contents[1].target, "b.html#add");

    // Case-insensitive, every word needed, most hits first; tags and titles
    // in the head are not text.
    auto pages = [&](const std::string& query) {
        std::vector<std::string> names;
        for (const auto& hit : manual.Search(query)) names.push_back(hit.page);
        return names;
    };
    // a.html and index.html have two hits each and come in name order, b.html has one. "Sheets"
    // matches too, so a word is also found inside a longer one, while the title of a.html adds no
    // third hit.
    EXPECT_EQ(pages("Sheet"), (std::vector<std::string>{"a.html", "index.html", "b.html"}));
    EXPECT_EQ(pages("sheet chipboard"), (std::vector<std::string>{"b.html"}));
    EXPECT_TRUE(pages("href").empty());
    EXPECT_TRUE(pages("go").empty());
    EXPECT_TRUE(pages("  ").empty());
    // A missing folder gives an empty manual, not an exception.
    EXPECT_TRUE(CHelpManual(folder + "missing").Empty());
}

} // namespace
