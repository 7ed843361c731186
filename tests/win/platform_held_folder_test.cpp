// The held folder: the walk from the volume root that refuses a link anywhere on the way, the hold that the
// system defends, and the file work relative to the open folder. Wine follows a host symbolic link as Windows
// follows a junction; it does not show it as a reparse point, so the place read from the open folder is what
// finds it here.
#include "platform/os/held_folder.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/host_links.h"
#include "support/scratch.h"

namespace quon::platform {
namespace {

using quon::test::FileExists;
using quon::test::MakeFolder;
using quon::test::ReadFileBytes;
using quon::test::WriteFileBytes;

struct TagCase {
    const char* name;
    unsigned long tag;
    bool link;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class ReparseTagTest : public ::testing::TestWithParam<TagCase> {};

// Only name surrogates lead elsewhere; a deduplicated file or a cloud placeholder is the file itself.
TEST_P(ReparseTagTest, OnlyNameSurrogatesAreLinks) {
    EXPECT_EQ(IsLinkReparseTag(GetParam().tag), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(Tags, ReparseTagTest,
                         ::testing::Values(TagCase{"Junction", 0xA0000003, true},
                                           TagCase{"SymbolicLink", 0xA000000C, true},
                                           TagCase{"Dedup", 0x80000013, false},
                                           TagCase{"CloudPlaceholder", 0x9000001A, false},
                                           TagCase{"WindowsOverlay", 0x80000017, false},
                                           TagCase{"HierarchicalStorage", 0xC0000004, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class HeldFolderTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& link : links_) EXPECT_TRUE(quon::test::RemoveHostLink(link)) << link;
    }
    void Link(const std::string& link, const std::string& target) {
        if (quon::test::HostPath(link).empty()) GTEST_SKIP() << "needs Wine's host paths";
        ASSERT_TRUE(quon::test::MakeHostLink(link, target)) << link;
        links_.push_back(link);
    }

    quon::test::ScratchDir dir_;
    std::vector<std::string> links_;
};

TEST_F(HeldFolderTest, AFolderIsHeldAndTheSystemRefusesToMoveIt) {
    ASSERT_TRUE(MakeFolder(dir_.path() + "inst"));
    HeldFolder held;
    std::string where;
    ASSERT_EQ(HeldFolder::Open(dir_.path() + "inst", held, where), FolderCheck::kHeld);
    EXPECT_EQ(held.Path(), dir_.path() + "inst\\");
    EXPECT_FALSE(::MoveFileA((dir_.path() + "inst").c_str(), (dir_.path() + "moved").c_str()));
    held.Release();
    EXPECT_TRUE(::MoveFileA((dir_.path() + "inst").c_str(), (dir_.path() + "moved").c_str()));
}

// Typed by its short name, a folder is reported by its long one: it is the same entry, no link.
TEST_F(HeldFolderTest, AFolderReachedByItsShortNameIsHeld) {
    ASSERT_TRUE(MakeFolder(dir_.path() + "A Long Folder Name"));
    char shortPath[MAX_PATH] = {};
    ASSERT_GT(::GetShortPathNameA((dir_.path() + "A Long Folder Name").c_str(), shortPath, MAX_PATH), 0u);
    ASSERT_EQ(std::string(shortPath).find("A Long Folder Name"), std::string::npos) << shortPath;
    HeldFolder held;
    std::string where;
    EXPECT_EQ(HeldFolder::Open(std::string(shortPath) + "\\", held, where), FolderCheck::kHeld) << where;
}

TEST_F(HeldFolderTest, AMissingFolderIsNamed) {
    HeldFolder held;
    std::string where;
    EXPECT_EQ(HeldFolder::Open(dir_.path() + "a\\b", held, where), FolderCheck::kMissing);
    EXPECT_EQ(where, dir_.path() + "a\\");
    EXPECT_FALSE(held.IsHeld());
}

// A link anywhere on the way is refused and named, the folder itself as well as one higher up.
TEST_F(HeldFolderTest, ALinkOnTheWayIsRefusedAndNamed) {
    ASSERT_TRUE(MakeFolder(dir_.path() + "other"));
    ASSERT_TRUE(MakeFolder(dir_.path() + "other\\inst"));
    Link(dir_.path() + "up", dir_.path() + "other");
    Link(dir_.path() + "inst", dir_.path() + "other\\inst");
    if (HasFatalFailure() || IsSkipped()) return;
    for (const auto& [folder, link] : {std::pair{dir_.path() + "up\\inst", dir_.path() + "up\\"},
                                       std::pair{dir_.path() + "inst", dir_.path() + "inst\\"}}) {
        HeldFolder held;
        std::string where;
        EXPECT_EQ(HeldFolder::Open(folder, held, where), FolderCheck::kLeadsElsewhere) << folder;
        EXPECT_EQ(where, link);
        EXPECT_FALSE(held.IsHeld());
    }
}

// Created, renamed, replaced, queried and removed inside the held folder, by bare names.
TEST_F(HeldFolderTest, FilesAreWorkedOnInsideTheFolder) {
    ASSERT_TRUE(MakeFolder(dir_.path() + "inst"));
    HeldFolder held;
    std::string where;
    ASSERT_EQ(HeldFolder::Open(dir_.path() + "inst\\", held, where), FolderCheck::kHeld);
    {
        const unique_file file = held.OpenFile("a.txt", GENERIC_WRITE, 0, CREATE_NEW);
        ASSERT_TRUE(file);
        DWORD written = 0;
        ASSERT_TRUE(::WriteFile(file.get(), "new", 3, &written, nullptr));
    }
    EXPECT_FALSE(held.OpenFile("a.txt", GENERIC_WRITE, 0, CREATE_NEW))
        << "made new, never opened over a file";
    EXPECT_TRUE(held.IsExistingFile("a.txt"));
    ASSERT_TRUE(WriteFileBytes(dir_.path() + "inst\\b.txt", "old"));
    EXPECT_FALSE(held.Rename("a.txt", "b.txt", false));
    EXPECT_EQ(ReadFileBytes(dir_.path() + "inst\\b.txt"), "old");
    EXPECT_TRUE(held.Rename("a.txt", "b.txt", true));
    EXPECT_EQ(ReadFileBytes(dir_.path() + "inst\\b.txt"), "new");
    EXPECT_EQ(held.FileSize("b.txt"), 3u);
    EXPECT_FALSE(FileExists(dir_.path() + "inst\\a.txt"));
    EXPECT_TRUE(held.Remove("b.txt"));
    EXPECT_FALSE(held.IsExistingFile("b.txt"));
    EXPECT_EQ(held.Attributes("b.txt"), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(MakeFolder(dir_.path() + "inst\\sub"));
    EXPECT_FALSE(held.IsExistingFile("sub")) << "a folder is no file";
    EXPECT_FALSE(held.FileSize("sub"));
    EXPECT_FALSE(held.FileSize("b.txt")) << "removed";
    EXPECT_EQ(held.RemoveStale("sub"), StaleRemoval::kLeadsElsewhere);
    EXPECT_EQ(held.RemoveStale("none"), StaleRemoval::kGone);
}

// A shared rename waits for a reader that has the file open for a moment without delete sharing, as the
// shell does to show a new link; one that keeps it open longer leaves the file under its name.
TEST_F(HeldFolderTest, ASharedRenameWaitsForAShortReader) {
    ASSERT_TRUE(MakeFolder(dir_.path() + "desk"));
    HeldFolder held;
    std::string where;
    ASSERT_EQ(HeldFolder::Open(dir_.path() + "desk\\", held, where), FolderCheck::kHeld);
    ASSERT_TRUE(WriteFileBytes(dir_.path() + "desk\\x.lnk0", "link"));
    const auto readFor = [](const std::string& path, DWORD ms) {
        HANDLE reader = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
        return std::thread([reader, ms] {
            ::Sleep(ms);
            ::CloseHandle(reader);
        });
    };
    std::thread longReader = readFor(dir_.path() + "desk\\x.lnk0", 3000);
    EXPECT_FALSE(held.Rename("x.lnk0", "x.lnk", false, true));
    longReader.join();
    EXPECT_EQ(ReadFileBytes(dir_.path() + "desk\\x.lnk0"), "link");
    std::thread shortReader = readFor(dir_.path() + "desk\\x.lnk0", 100);
    EXPECT_TRUE(held.Rename("x.lnk0", "x.lnk", false, true));
    shortReader.join();
    EXPECT_EQ(ReadFileBytes(dir_.path() + "desk\\x.lnk"), "link");
    EXPECT_FALSE(FileExists(dir_.path() + "desk\\x.lnk0"));
}

// The language folder is opened inside the held installation folder and made with it when it is missing.
TEST_F(HeldFolderTest, AFolderInsideIsMadeAndHeld) {
    ASSERT_TRUE(MakeFolder(dir_.path() + "inst"));
    HeldFolder held, child;
    std::string where;
    ASSERT_EQ(HeldFolder::Open(dir_.path() + "inst", held, where), FolderCheck::kHeld);
    EXPECT_EQ(held.OpenChild("language", false, child, where), FolderCheck::kMissing);
    ASSERT_EQ(held.OpenChild("language", true, child, where), FolderCheck::kHeld);
    EXPECT_EQ(child.Path(), dir_.path() + "inst\\language\\");
    EXPECT_TRUE(quon::test::DirExists(dir_.path() + "inst\\language"));
}

}  // namespace
}  // namespace quon::platform
