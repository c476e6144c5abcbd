/*
 * Supplies a folder tree with its roots and sorted sub-folders, and checks or creates the folders
 * a user names. MatchPath turns a path into a root index plus folder names as they are on disk,
 * and MatchedPath joins such a match into a path again. Folders are read from disk at each call
 * and not cached. Read errors shorten a list silently, while the Accept functions and CreateFolder
 * show a message and return false.
 */
#include "CFolderBrowseModel.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "KCaptionMessage.h"
#include "RcrStringIds.h"

namespace fs = std::filesystem;

namespace {

// Help context of the create-folder dialog.
constexpr int kHelpCreateFolder = 0x20000 + 203;

// Changes ASCII letters only, so the bytes of UTF-8 characters stay intact and the result does not
// depend on the locale.
std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool IsFolder(const fs::path& path)
{
    // The error_code form does not throw for a missing or unreadable path; it returns false, which
    // counts as no folder.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Sub-folder names of `path`, unsorted; nothing when it cannot be read.
std::vector<std::string> FolderNames(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Kept apart from ec, so one entry whose type cannot be read is passed over without ending
        // the loop.
        std::error_code typeError;
        if (it->is_directory(typeError)) names.push_back(it->path().filename().string());
    }
    return names;
}

// A lone "/" is kept, since stripping it would turn the root into an empty path: "/home/me//"
// becomes "/home/me".
std::string StripTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        // min turns "not found" into the end of the text, so the last part is taken too and the
        // next pos ends the loop. Empty parts are dropped: "/a//b" gives "a" and "b".
        const size_t slash = std::min(path.find('/', pos), path.size());
        if (slash > pos) parts.push_back(path.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return parts;
}

// Goes down at most one level: the inner call has another base, so it adds each folder found there
// as a root. /media/me/disk becomes a root of its own, and /media/me does not.
void AddMounts(const std::string& base, const std::string& user, std::vector<CFolderRoot>& roots)
{
    std::vector<std::string> names = FolderNames(base);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = CFolderBrowseModel::JoinPath(base, name);
        // Desktop mounters put media under /media/<user>/.
        if (base == "/media" && name == user)
            AddMounts(path, {}, roots);
        else
            roots.push_back({path, kImageRemovable});
    }
}

}  // namespace

const int kBrowseIconIds[11] = {5006, 5008, 5002, 5011, 5013, 5001, 5018, 5019, 5004, 5024, 5009};

CFolderBrowseModel::CFolderBrowseModel(bool showAll) : m_bShowAll(showAll), m_roots(DefaultRoots(showAll))
{
}

std::vector<CFolderRoot> CFolderBrowseModel::DefaultRoots(bool showAll)
{
    std::vector<CFolderRoot> roots{{"/", kImageFixedDrive}};
    if (const char* home = std::getenv("HOME")) {
        const std::string path = StripTrailingSlashes(home);
        // A home of "/" is left out because it is already the first root; a relative or missing
        // one is left out too.
        if (path.size() > 1 && path.front() == '/' && IsFolder(path)) roots.push_back({path, kImageFolder});
    }
    if (showAll) {
        const char* user = std::getenv("USER");
        AddMounts("/media", user ? user : "", roots);
        AddMounts("/mnt", {}, roots);
    }
    return roots;
}

bool CFolderBrowseModel::Listed(const std::string& name) const
{
    return m_bShowAll || name != "RECYCLED";
}

std::vector<CFolderEntry> CFolderBrowseModel::SubFolders(const std::string& path) const
{
    std::vector<CFolderEntry> entries;
    for (std::string& name : FolderNames(path)) {
        if (!Listed(name)) continue;
        // Worked out before the name is moved into the entry, after which it could no longer be
        // compared.
        const bool recycled = name == "RECYCLED";
        entries.push_back({std::move(name), recycled ? kImageRecycled : kImageFolder,
                           recycled ? kImageRecycled : kImageFolderSelected});
    }
    std::sort(entries.begin(), entries.end(), [](const CFolderEntry& a, const CFolderEntry& b) {
        const std::string la = Lower(a.name), lb = Lower(b.name);
        // Names that differ only in case fall back to the exact comparison, so their order is
        // fixed: "Docs" comes before "docs".
        return la != lb ? la < lb : a.name < b.name;
    });
    return entries;
}

bool CFolderBrowseModel::HasSubFolders(const std::string& path) const
{
    for (const std::string& name : FolderNames(path))
        if (Listed(name)) return true;
    return false;
}

// Picks the longest root that holds the path, then follows the path down as far as folders are
// listed. With roots "/" and "/home/me", the path "/home/me/docs/x" gives the second root and
// "docs" if "x" does not exist. The root stays negative when none holds the path, as for a
// relative one.
CFolderMatch CFolderBrowseModel::MatchPath(const std::string& path) const
{
    CFolderMatch match;
    const std::string wanted = StripTrailingSlashes(path);
    size_t rootLength = 0;
    for (size_t i = 0; i < m_roots.size(); ++i) {
        const std::string& root = m_roots[i].path;
        // The added slash keeps "/home/me2" from matching the root "/home/me".
        const bool holds = root == "/" ? wanted.starts_with('/')
                                       : wanted == root || wanted.starts_with(root + "/");
        if (holds && (match.root < 0 || root.size() > rootLength)) {
            match.root = static_cast<int>(i);
            rootLength = root.size();
        }
    }
    if (match.root < 0) return match;
    std::string current = m_roots[match.root].path;
    for (const std::string& component : SplitPath(wanted.substr(rootLength))) {
        const std::vector<CFolderEntry> entries = SubFolders(current);
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const CFolderEntry& e) { return e.name == component; });
        if (found == entries.end())
            found = std::find_if(entries.begin(), entries.end(), [&](const CFolderEntry& e) {
                // Tried only after the exact search, so that "docs" does not land on "Docs" when
                // both exist.
                return Lower(e.name) == Lower(component);
            });
        if (found == entries.end()) break;
        // The spelling found on disk is stored, not the one asked for, as the next level is read
        // through it.
        match.names.push_back(found->name);
        current = JoinPath(current, found->name);
    }
    return match;
}

std::string CFolderBrowseModel::MatchedPath(const CFolderMatch& match) const
{
    if (match.root < 0 || match.root >= static_cast<int>(m_roots.size())) return {};
    std::string path = m_roots[match.root].path;
    for (const std::string& name : match.names) path = JoinPath(path, name);
    return path;
}

// Changes the caller's path: trailing slashes go, and a path that is no folder is replaced by
// savedPath. An empty path is refused and left empty.
bool CFolderBrowseModel::AcceptPath(std::string& path, const std::string& savedPath)
{
    if (path.empty()) {
        KMessageBoxCaption(StrId::MsgFolderInvalid, StrId::ChooseFolder, MsgIcon::Exclamation);
        return false;
    }
    path = StripTrailingSlashes(path);
    // Only a folder will do: a file of that name is refused like a missing folder.
    if (!IsFolder(path)) {
        KMessageBoxCaption(StrId::MsgFolderMissing, StrId::ChooseFolder, MsgIcon::Exclamation);
        path = savedPath;
        return false;
    }
    return true;
}

bool CFolderBrowseModel::AcceptFolderName(const std::string& name)
{
    // The slash is among the refused characters because JoinPath would turn it into a further
    // folder level.
    if (name.find_first_of("<>?!/*|\"") == std::string::npos) return true;
    KMessageBoxCaption(StrId::MsgForbiddenChars, StrId::CreateFolder, MsgIcon::Information, MsgButtons::Ok,
                       kHelpCreateFolder);
    return false;
}

bool CFolderBrowseModel::CreateFolder(const std::string& parent, const std::string& name, std::string& created)
{
    const std::string path = JoinPath(StripTrailingSlashes(parent), name);
    std::error_code ec;
    bool made = false;
    // With an empty parent the joined path would be relative, and the folder would land in the
    // current directory.
    if (parent.empty())
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    else
        made = fs::create_directory(path, ec);
    if (!made) {
        // create_directory reports an existing folder by returning false alone.
        if (!ec) ec = std::make_error_code(std::errc::file_exists);
        KMessageBoxCaption(StrId::MsgFolderNotCreated, StrId::CreateFolder, MsgIcon::Exclamation, MsgButtons::Ok, 0,
                           "\n" + path + ": " + ec.message());
        return false;
    }
    created = path;
    return true;
}

std::string CFolderBrowseModel::JoinPath(const std::string& parent, const std::string& name)
{
    if (parent.empty()) return name;
    // Avoids a double slash below the root: "/" and "home" give "/home".
    return parent.back() == '/' ? parent + name : parent + "/" + name;
}

std::string CFolderBrowseModel::WithTrailingSlash(const std::string& path)
{
    // An empty path stays empty, since a slash alone would mean the root.
    return path.empty() || path.back() == '/' ? path : path + "/";
}
