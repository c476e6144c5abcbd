#pragma once
// What the folder browser knows without a window: the top-level places of
// its tree, one level of sub-folders of a path, matching a typed path to the
// tree, the checks of OK and of a new folder's name, and making the folder.
// Messages go through the platform, so tests can answer them.
#include <string>
#include <vector>

// Images of the tree, by their place in the dialog's image list.
enum FolderImage : int {
    kImageFixedDrive = 1,
    kImageFolder = 2,
    kImageFolderSelected = 3,
    kImageRemovable = 4,
    kImageCd = 5,
    kImageRecycled = 6,
    kImageNewFolder = 8,
    kImageUp = 9,
    kImageNetwork = 10,
};

// The icon ids of the image list, in its order.
extern const int kBrowseIconIds[11];

struct CFolderRoot {
    std::string path;  // absolute, no trailing '/' except for "/" itself
    int image = kImageFixedDrive;
};

struct CFolderEntry {
    std::string name;
    int image = kImageFolder;
    int selectedImage = kImageFolderSelected;
};

// Outcome of matching a path to the tree: the root it lies under and the
// folder names below it as the disk spells them, as far as they exist.
struct CFolderMatch {
    int root = -1;                    // -1: under no root of the tree
    std::vector<std::string> names;  // components matched below the root
};

class CFolderBrowseModel {
public:
    // showAll also lists mounted media and folders named "RECYCLED".
    explicit CFolderBrowseModel(bool showAll = false);

    bool ShowAll() const { return m_bShowAll; }

    // Top of the tree: the file-system root and the home folder, and with
    // showAll the media mounted under /media and /mnt.
    const std::vector<CFolderRoot>& Roots() const { return m_roots; }
    void SetRoots(std::vector<CFolderRoot> roots) { m_roots = std::move(roots); }
    static std::vector<CFolderRoot> DefaultRoots(bool showAll);

    // The sub-folders of `path`, sorted by name, letter case ignored first.
    // A folder that cannot be read has none.
    std::vector<CFolderEntry> SubFolders(const std::string& path) const;
    bool HasSubFolders(const std::string& path) const;

    // The deepest tree item that `path` names. An exact name wins over one
    // that differs only in letter case; the deepest root that holds the path
    // is taken.
    CFolderMatch MatchPath(const std::string& path) const;
    // The path of a matched item, as the tree spells it.
    std::string MatchedPath(const CFolderMatch& match) const;

    // OK of the browser: shows message 9 for an empty path and 10 for a path
    // that is not an existing folder (a file included), and then puts
    // `savedPath` back into `path`. On success `path` loses one trailing '/'.
    static bool AcceptPath(std::string& path, const std::string& savedPath);

    // OK of the create-folder dialog: message 8 when the name holds one of
    // < > ? ! / * | " (an empty name passes; the caller ignores it).
    static bool AcceptFolderName(const std::string& name);
    // Makes folder `name` in `parent`; on failure tells the user why (message
    // 12) and returns false. `created` receives the new folder's path.
    static bool CreateFolder(const std::string& parent, const std::string& name, std::string& created);

    // "/a" + "b" -> "/a/b"; "/" + "b" -> "/b".
    static std::string JoinPath(const std::string& parent, const std::string& name);
    static std::string WithTrailingSlash(const std::string& path);

private:
    bool Listed(const std::string& name) const;

    bool m_bShowAll;
    std::vector<CFolderRoot> m_roots;
};
