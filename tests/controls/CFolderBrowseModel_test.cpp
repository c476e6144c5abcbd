/*
 * Checks the folder chooser's model against a real folder tree in a temporary directory, without
 * any window. A model gets its roots first; listing and path matching then read the disk, and a
 * match can be turned back into a path. The static functions that accept a path, accept a name or
 * create a folder report refusals as messages, which a scripted platform expects beforehand and
 * records. The tree has names that differ only in case, so the tests need a case-sensitive file
 * system.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CFolderBrowseModel.h"
#include "CScriptedPlatform.h"
#include "TempDir.h"
#include "RcrStringIds.h"

namespace fs = std::filesystem;

namespace {

// A folder tree: Data/Orders, A, b, Recycled, RECYCLED and a file.
class FolderTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // create_directories makes missing parents too, so the order of the list does not matter.
        for (const char* dir : {"Data/Orders", "A", "b", "Recycled", "RECYCLED", "Data/Orders/2024"})
            fs::create_directories(tmp.Path() / dir);
        WriteFileBytes(tmp.Path() / "file.txt", "x");
        WriteFileBytes(tmp.Path() / "Data" / "param.kvf", "x");
    }
    std::string Root() const { return tmp.Path().string(); }
    // The temporary folder is the only root, so a path inside it matches root 0.
    CFolderBrowseModel Model(bool showAll = false) const
    {
        CFolderBrowseModel model(showAll);
        model.SetRoots({{Root(), kImageFixedDrive}});
        return model;
    }
    static std::vector<std::string> Names(const std::vector<CFolderEntry>& entries)
    {
        std::vector<std::string> names;
        for (const auto& e : entries) names.push_back(e.name);
        return names;
    }
    // GoogleTest makes a new fixture object for each test, so folders added by one test do not
    // appear in another.
    TempDir tmp;
};

}  // namespace

// Sorting ignores case, which puts "b" between "A" and "Data". Only the spelling in capitals
// counts as the recycled folder: it is left out unless showAll is set, while "Recycled" is listed
// as an ordinary folder. A missing path or a file gives an empty list.
TEST_F(FolderTree, SubFoldersSortedWithoutFilesAndRecycledOnlyWithShowAll)
{
    EXPECT_EQ(Names(Model().SubFolders(Root())), (std::vector<std::string>{"A", "b", "Data", "Recycled"}));
    const std::vector<CFolderEntry> all = Model(true).SubFolders(Root());
    EXPECT_EQ(Names(all), (std::vector<std::string>{"A", "b", "Data", "RECYCLED", "Recycled"}));
    EXPECT_EQ(all[3].image, kImageRecycled);
    EXPECT_EQ(all[3].selectedImage, kImageRecycled);
    EXPECT_EQ(all[4].image, kImageFolder);
    EXPECT_EQ(all[4].selectedImage, kImageFolderSelected);

    // Data holds a folder besides its file; A is empty.
    EXPECT_TRUE(Model().HasSubFolders(Root() + "/Data"));
    EXPECT_FALSE(Model().HasSubFolders(Root() + "/A"));
    EXPECT_TRUE(Model().SubFolders(Root() + "/missing").empty());
    EXPECT_TRUE(Model().SubFolders(Root() + "/file.txt").empty());
}

// Matching goes down from the root, takes each name as the disk spells it and stops at the first
// one that is not a folder. So "/data/ORDERS/" gives Data, Orders, and "/Data/Missing/Deeper"
// keeps Data alone. Doubled and trailing slashes are skipped. A path under no root gives -1 and no
// names.
TEST_F(FolderTree, MatchPathFollowsTheDiskSpelling)
{
    const CFolderBrowseModel model = Model();
    struct Case {
        std::string path;
        int root;
        std::vector<std::string> names;
    } cases[] = {
        {Root() + "/data/ORDERS/", 0, {"Data", "Orders"}},
        {Root() + "/Data/Orders/2024", 0, {"Data", "Orders", "2024"}},
        {Root() + "/Data/Missing/Deeper", 0, {"Data"}},
        {Root() + "//Data", 0, {"Data"}},
        {Root(), 0, {}},
        {Root() + "/file.txt", 0, {}},
        {"/nowhere/else", -1, {}},
        {"relative/path", -1, {}},
        {"", -1, {}},
    };
    for (const Case& c : cases) {
        const CFolderMatch match = model.MatchPath(c.path);
        EXPECT_EQ(match.root, c.root) << c.path;
        EXPECT_EQ(match.names, c.names) << c.path;
    }
    // The way back: root and names are joined to a full path, now in the spelling of the disk.
    EXPECT_EQ(model.MatchedPath(model.MatchPath(Root() + "/data/orders")), Root() + "/Data/Orders");
}

TEST_F(FolderTree, MatchPathPrefersExactNameAndDeepestRoot)
{
    // With "data" beside "Data" both names would fit if case were ignored; the exact one has to
    // win.
    fs::create_directories(tmp.Path() / "data");
    CFolderBrowseModel model = Model();
    EXPECT_EQ(model.MatchPath(Root() + "/data").names, (std::vector<std::string>{"data"}));
    EXPECT_EQ(model.MatchPath(Root() + "/Data").names, (std::vector<std::string>{"Data"}));

    // Both roots contain the path. The deeper one wins although it comes second, and the names
    // then start below it.
    model.SetRoots({{"/", kImageFixedDrive}, {Root() + "/Data", kImageFolder}});
    const CFolderMatch match = model.MatchPath(Root() + "/Data/Orders");
    EXPECT_EQ(match.root, 1);
    EXPECT_EQ(match.names, (std::vector<std::string>{"Orders"}));
}

// The path is both input and output. When accepted it loses its trailing slash, except for "/",
// which would become empty. An empty path stays empty, and a missing folder or a file is replaced
// by the saved path exactly as given, slash included.
TEST_F(FolderTree, AcceptPathRefusesEmptyMissingAndFilePaths)
{
    CScriptedPlatform platform;
    const std::string saved = Root() + "/Data/";

    std::string path = Root() + "/Data/Orders/";
    EXPECT_TRUE(CFolderBrowseModel::AcceptPath(path, saved));
    EXPECT_EQ(path, Root() + "/Data/Orders");
    path = "/";
    EXPECT_TRUE(CFolderBrowseModel::AcceptPath(path, saved));
    EXPECT_EQ(path, "/");

    path.clear();
    platform.ExpectMessage(StrId::MsgFolderInvalid);
    EXPECT_FALSE(CFolderBrowseModel::AcceptPath(path, saved));
    EXPECT_EQ(path, "");
    for (const std::string& bad : {Root() + "/missing", Root() + "/file.txt", Root() + "/file.txt/"}) {
        path = bad;
        platform.ExpectMessage(StrId::MsgFolderMissing);
        EXPECT_FALSE(CFolderBrowseModel::AcceptPath(path, saved)) << bad;
        EXPECT_EQ(path, saved);
    }
    // One message for the empty path and three for the bad ones.
    ASSERT_EQ(platform.Shown().size(), 4u);
    EXPECT_EQ(platform.Shown()[0].text, "The specified folder is invalid");
    EXPECT_EQ(platform.Shown()[1].text, "This folder does not exist");
    for (const KMessage& m : platform.Shown()) {
        EXPECT_EQ(m.caption, "Choose folder");
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    }
}

TEST(CFolderBrowseModel, FolderNamesWithForbiddenCharactersAreRefused)
{
    CScriptedPlatform platform;
    // An empty name passes: this check looks only for forbidden characters.
    for (const char* good : {"New folder", "", "2024-01", "a.b", "x#y"})
        EXPECT_TRUE(CFolderBrowseModel::AcceptFolderName(good)) << good;
    for (const char* bad : {"a!b", "say \"hi\"", "what?", "<", ">", "a/b", "*", "a|b"}) {
        platform.ExpectMessage(StrId::MsgForbiddenChars);
        EXPECT_FALSE(CFolderBrowseModel::AcceptFolderName(bad)) << bad;
    }
    ASSERT_FALSE(platform.Shown().empty());
    const KMessage& m = platform.Shown().front();
    EXPECT_EQ(m.text, "A file name cannot contain one of the following characters: < > ? ! / * | \".");
    EXPECT_EQ(m.caption, "Create folder");
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_NE(m.helpId, 0);
}

TEST_F(FolderTree, CreateFolderMakesItOrSaysWhyNot)
{
    CScriptedPlatform platform;
    std::string created;
    // The trailing slash of the parent does not lead to a double one in the result.
    EXPECT_TRUE(CFolderBrowseModel::CreateFolder(Root() + "/Data/", "New", created));
    EXPECT_EQ(created, Root() + "/Data/New");
    EXPECT_TRUE(fs::is_directory(created));

    // The first case relies on the folder created just above. On failure the output argument must
    // keep its old value, which the marker text shows.
    for (const auto& [parent, name] : std::vector<std::pair<std::string, std::string>>{
             {Root() + "/Data", "New"},          // exists already
             {Root() + "/missing", "New"},       // no such parent
             {Root() + "/file.txt", "New"},      // parent is a file
             {"", "New"}}) {
        created = "unchanged";
        platform.ExpectMessage(StrId::MsgFolderNotCreated);
        EXPECT_FALSE(CFolderBrowseModel::CreateFolder(parent, name, created)) << parent;
        EXPECT_EQ(created, "unchanged");
    }
    EXPECT_NE(platform.Shown()[0].text.find("The folder cannot be created."), std::string::npos);
    EXPECT_NE(platform.Shown()[0].text.find(Root() + "/Data/New"), std::string::npos);
}

TEST_F(FolderTree, DefaultRootsAreFileSystemRootAndHome)
{
    const char* oldHome = std::getenv("HOME");
    // Copied, because the pointer from getenv may become invalid once setenv changes the variable.
    const std::string saved = oldHome ? oldHome : "";
    setenv("HOME", (Root() + "/Data/").c_str(), 1);
    const std::vector<CFolderRoot> roots = CFolderBrowseModel::DefaultRoots(false);
    // HOME belongs to the whole process, so it is restored before the first assertion can leave
    // the test. If it was not set before, it is removed again.
    if (oldHome) setenv("HOME", saved.c_str(), 1); else unsetenv("HOME");

    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].path, "/");
    EXPECT_EQ(roots[1].path, Root() + "/Data");
    // Further roots depend on what the machine has mounted, so only their beginning is checked.
    // This call already uses the real HOME, hence the comparison with `saved`.
    for (const CFolderRoot& root : CFolderBrowseModel::DefaultRoots(true))
        if (root.path != "/" && root.path != saved) {
            EXPECT_TRUE(root.path.starts_with("/media/") || root.path.starts_with("/mnt/")) << root.path;
        }
}

// Joining puts exactly one slash between the parts. An empty path gets none, since "/" would mean
// the file system root.
TEST(CFolderBrowseModel, JoinAndTrailingSlash)
{
    EXPECT_EQ(CFolderBrowseModel::JoinPath("/", "usr"), "/usr");
    EXPECT_EQ(CFolderBrowseModel::JoinPath("/usr", "lib"), "/usr/lib");
    EXPECT_EQ(CFolderBrowseModel::JoinPath("/usr/", "lib"), "/usr/lib");
    EXPECT_EQ(CFolderBrowseModel::WithTrailingSlash("/usr"), "/usr/");
    EXPECT_EQ(CFolderBrowseModel::WithTrailingSlash("/"), "/");
    EXPECT_EQ(CFolderBrowseModel::WithTrailingSlash(""), "");
}
