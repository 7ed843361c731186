// Links that someone who may write into the installation folder has put there: the setup writes and removes
// nothing through them, and says which name it refused. Wine follows a host symbolic link as Windows follows
// a junction or a symbolic link; it shows a link to a folder by its attribute, a link to a file only by where
// opening it leads.
#include "payload/install_files.h"
#include "platform/os/held_folder.h"

#include <algorithm>
#include <functional>
#include <map>

#include "payload_test_support.h"
#include "support/host_links.h"

namespace quon::payload::test {
namespace {

using quon::test::MakeFolder;

using quon::test::LinkRefusedText;

class LinkTest : public PayloadTest {
public:
    void SetUp() override {
        PayloadTest::SetUp();
        if (quon::test::HostPath(dir_.path() + "x").empty()) GTEST_SKIP() << "needs Wine's host paths";
        root_ = dir_.path();
        // Another place: a system file and another product's folder.
        ASSERT_TRUE(MakeFolder(Victim()));
        ASSERT_TRUE(WriteFileBytes(Victim() + "sys.dll", "a system file"));
        ASSERT_TRUE(WriteFileBytes(Victim() + "uninstall.exe", "another product's uninstaller"));
        ASSERT_TRUE(MakeFolder(root_ + "inst"));
        state::InstallDir = root_ + "inst\\";
    }
    void TearDown() override {
        // The links go first, as themselves: the scratch clean-up would empty what they lead to.
        for (const std::string& link : links_) EXPECT_TRUE(quon::test::RemoveHostLink(link)) << link;
        PayloadTest::TearDown();
    }

    using PayloadTest::Path;
    std::string Victim() const { return root_ + "victim\\"; }
    void Link(const std::string& link, const std::string& target) {
        ASSERT_TRUE(quon::test::MakeHostLink(link, target)) << link;
        links_.push_back(link);
    }
    std::map<std::string, std::string> VictimFiles() const {
        std::map<std::string, std::string> files;
        WIN32_FIND_DATAA data;
        HANDLE find = ::FindFirstFileA((Victim() + "*").c_str(), &data);
        for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(find, &data)) {
            const std::string name = data.cFileName;
            if (name != "." && name != "..") files[name] = ReadFileBytes(Victim() + name);
        }
        if (find != INVALID_HANDLE_VALUE) ::FindClose(find);
        return files;
    }

    std::string root_;
    std::vector<std::string> links_;
};

int CountOf(const std::string& fileList) {
    return static_cast<int>(std::count(fileList.begin(), fileList.end(), ';'));
}

// The installed bank has the new one's version, so that only the temporary copy stands between them.
std::string SameVersionBank() { return ResourceBytes("PTBANK", "3BS") + "installed"; }

struct LinkCase {
    const char* name;
    const char* fileList;
    // Plants the link; gives the name that must be refused, or "" when the installation goes through.
    std::function<std::string(LinkTest&)> plant;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class PlantedLinkTest : public LinkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PlantedLinkTest, NothingOutsideTheProductsPlacesChanges) {
    const auto before = VictimFiles();
    const std::string refused = GetParam().plant(*this);
    if (HasFatalFailure()) return;
    FileList = GetParam().fileList;
    const bool listDone = InstallFiles();

    EXPECT_EQ(VictimFiles(), before) << "the other place kept every file and its bytes";
    if (refused.empty()) {
        EXPECT_TRUE(listDone);
        EXPECT_TRUE(ui_.boxes.empty()) << (ui_.boxes.empty() ? "" : ui_.boxes[0].text);
        return;
    }
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, LinkRefusedText(refused));
    EXPECT_EQ(ui_.boxes[0].type, kErrorBox);
}

INSTANTIATE_TEST_SUITE_P(
    Links, PlantedLinkTest,
    ::testing::Values(
        // A stale copy's name leads to a system file: it is neither written through nor removed with its
        // target. (Windows opens the link itself and removes it; Wine opens the target, so it is refused.)
        LinkCase{"TemporaryNameOfAComparedFile", "ptbank.3bs;",
                 [](LinkTest& t) {
                     EXPECT_TRUE(WriteFileBytes(t.Path("ptbank.3bs"), SameVersionBank()));
                     t.Link(t.Path("ptbank.3bs0"), t.Victim() + "sys.dll");
                     return t.Path("ptbank.3bs0");
                 }},
        LinkCase{"TemporaryNameBesideAFolderThatCannotBeReplaced", "ptnote.txt;",
                 [](LinkTest& t) {
                     EXPECT_TRUE(MakeFolder(t.Path("ptnote.txt")));
                     t.Link(t.Path("ptnote.txt0"), t.Victim() + "sys.dll");
                     return t.Path("ptnote.txt0");
                 }},
        LinkCase{"InstalledFileIsALinkToAFile", "ptoldexe.exe;",
                 [](LinkTest& t) {
                     t.Link(t.Path("ptoldexe.exe"), t.Victim() + "uninstall.exe");
                     return t.Path("ptoldexe.exe");
                 }},
        LinkCase{"InstalledFileIsALinkToAFolder", "ptnote.txt;",
                 [](LinkTest& t) {
                     t.Link(t.Path("ptnote.txt"), t.Victim());
                     return t.Path("ptnote.txt");
                 }},
        LinkCase{"LanguageFolderIsALink", "ptlang.lng;",
                 [](LinkTest& t) {
                     t.Link(t.Path("language"), t.Victim());
                     return t.Path("language\\");
                 }},
        LinkCase{"InstallationFolderIsALink", "ptoldexe.exe;ptnote.txt;",
                 [](LinkTest& t) {
                     EXPECT_TRUE(::RemoveDirectoryA(t.Path("").c_str()));
                     t.Link(t.Path(""), t.Victim());
                     return t.Path("");
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A link higher up the path (C:\Apps a link to a system folder, the folder typed as C:\Apps\Quon) is refused
// like the folder itself: it is named, and nothing is written where it leads.
TEST_F(LinkTest, ALinkHigherUpIsRefusedAndNothingIsWrittenWhereItLeads) {
    ASSERT_TRUE(MakeFolder(Victim() + "inst"));
    Link(root_ + "up", Victim());
    state::InstallDir = root_ + "up\\inst\\";
    const auto before = VictimFiles();
    FileList = "ptoldexe.exe;ptlang.lng;";
    EXPECT_FALSE(InstallFiles());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, LinkRefusedText(root_ + "up\\"));
    EXPECT_EQ(VictimFiles(), before);
    EXPECT_FALSE(FileExists(Victim() + "inst\\ptoldexe.exe"));
    EXPECT_FALSE(quon::test::DirExists(Victim() + "inst\\language"));
}

struct SwapCase {
    const char* name;
    const char* fileList;
    const char* swapped;  // the folder under the installation folder that is swapped ("" for itself)
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwappedFolderTest : public LinkTest, public ::testing::WithParamInterface<SwapCase> {
public:
    void TearDown() override {
        platform::AfterFolderCheck = nullptr;
        LinkTest::TearDown();
    }
};

// Once a folder was checked it is swapped for a link into the other place, from outside (Windows refuses to
// move a held folder; Wine lets another host process do it): the files go relative to the folder that was
// checked, and nothing is written where the link leads.
TEST_P(SwappedFolderTest, NothingIsWrittenThroughTheLink) {
    const std::string folder = Path(GetParam().swapped);
    if (*GetParam().swapped) {
        ASSERT_TRUE(MakeFolder(folder));
    }
    const std::string host = quon::test::HostPath(folder), moved = quon::test::HostPath(root_ + "moved");
    const std::string victim = quon::test::HostPath(Victim());
    const auto before = VictimFiles();
    bool swapped = false;
    platform::AfterFolderCheck = [&](const std::string& held) {
        if (held != folder || swapped) return;
        swapped = quon::test::RunHostCommand(
            "mv '" + host + "' '" + moved + "' && ln -s '" + victim + "' '" + host + "'", moved + ".status");
        if (swapped) links_.push_back(folder);
    };
    FileList = GetParam().fileList;
    const bool listDone = InstallFiles();
    platform::AfterFolderCheck = nullptr;
    ASSERT_TRUE(swapped);
    EXPECT_EQ(VictimFiles(), before) << "the other place kept every file and its bytes";
    EXPECT_TRUE(!listDone || FailedFileCount == CountOf(GetParam().fileList))
        << "nothing reported as installed";
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, SwappedFolderTest,
    ::testing::Values(SwapCase{"InstallationFolder", "ptoldexe.exe;ptnote.txt;ptbank.3bs;", ""},
                      SwapCase{"InstallationFolderBeforeItsLanguageFolder", "ptlang.lng;", ""},
                      SwapCase{"LanguageFolder", "ptlang.lng;ptlang.lng;", "language\\"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stale copy that is a plain file of the setup's own goes, and the new copy is made new.
TEST_F(LinkTest, AStaleCopyIsReplacedByANewOne) {
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), SameVersionBank()));
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs0"),
                               "a stale copy, longer than the bank itself" + std::string(4096, 's')));
    FileList = "ptbank.3bs;";
    ASSERT_TRUE(InstallFiles());
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_TRUE(HasBytes(Path("ptbank.3bs"), ResourceBytes("PTBANK", "3BS")));
    EXPECT_FALSE(FileExists(Path("ptbank.3bs0")));
}

}  // namespace
}  // namespace quon::payload::test
