// A tree removed inside a held folder through handles: the links inside go as themselves or stay, a folder
// swapped for a link while the removal goes on leads it nowhere, and a file with other names elsewhere keeps
// its read-only mark. The links are the host's symbolic links, which Wine follows as Windows follows
// junctions.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/held_folder.h"
#include "support/host_links.h"
#include "support/scratch.h"

namespace quon::platform {
namespace {

using quon::test::MakeFolder;
using quon::test::ReadFileBytes;
using quon::test::WriteFileBytes;

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class TreeRemovalTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (quon::test::HostPath(scratch_.path() + "x").empty()) GTEST_SKIP() << "needs Wine's host paths";
        victim_ = scratch_.path() + "victim\\";
        ASSERT_TRUE(MakeFolder(victim_));
        ASSERT_TRUE(WriteFileBytes(victim_ + "sys.dll", "a system file"));
        ASSERT_TRUE(WriteFileBytes(scratch_.path() + "win.ini", "another file"));
        menus_ = scratch_.path() + "Programs\\";
        ASSERT_TRUE(MakeFolder(menus_));
    }
    void TearDown() override {
        AfterTreeRemoval = nullptr;
        for (const std::string& link : links_) {
            if (Exists(link)) {
                EXPECT_TRUE(quon::test::RemoveHostLink(link)) << link;
            }
        }
    }
    void Link(const std::string& link, const std::string& target) {
        ASSERT_TRUE(quon::test::MakeHostLink(link, target)) << link;
        links_.push_back(link);
    }
    void ExpectVictimsWhole() {
        EXPECT_EQ(ReadFileBytes(victim_ + "sys.dll"), "a system file");
        EXPECT_EQ(ReadFileBytes(scratch_.path() + "win.ini"), "another file");
    }
    // The Programs folder, held as the setup holds it: walked from the scratch folder.
    HeldFolder Held() {
        HeldFolder held;
        std::string where;
        EXPECT_EQ(HeldFolder::Open(menus_, held, where, FolderMaking::kNone, scratch_.path()),
                  FolderCheck::kHeld)
            << where;
        return held;
    }

    quon::test::ScratchDir scratch_;
    std::string victim_, menus_;
    std::vector<std::string> links_;
};

// The folder goes with its own content, read-only files too; a link inside goes as itself or stays (Wine
// cannot remove one without touching its target), never with what it leads to. True only when nothing is
// left.
TEST_F(TreeRemovalTest, LinksInsideGoAsThemselvesOrStay) {
    const std::string menu = menus_ + "Quon\\";
    ASSERT_TRUE(MakeFolder(menu));
    ASSERT_TRUE(MakeFolder(menu + "sub"));
    ASSERT_TRUE(WriteFileBytes(menu + "sub\\old.lnk", "old"));
    ASSERT_TRUE(WriteFileBytes(menu + "readonly.lnk", "old"));
    ASSERT_TRUE(::SetFileAttributesA((menu + "readonly.lnk").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(::SetFileAttributesA((menu + "sub").c_str(), FILE_ATTRIBUTE_READONLY));
    Link(menu + "folderlink", victim_);
    Link(menu + "sub\\filelink.lnk", scratch_.path() + "win.ini");
    const bool removed = Held().RemoveTree("Quon");
    ExpectVictimsWhole();
    EXPECT_FALSE(Exists(menu + "sub\\old.lnk"));
    EXPECT_FALSE(Exists(menu + "readonly.lnk"));
    EXPECT_EQ(removed, !Exists(menu));
}

// A name that is itself a link goes as itself or stays; what it leads to keeps its content. A file goes; a
// name that is not there is nothing left.
TEST_F(TreeRemovalTest, ANameThatIsALinkGoesAsItselfOrStays) {
    Link(menus_ + "Quon", victim_);
    const HeldFolder held = Held();
    const bool removed = held.RemoveTree("Quon");
    ExpectVictimsWhole();
    EXPECT_EQ(removed, !Exists(menus_ + "Quon"));
    ASSERT_TRUE(WriteFileBytes(menus_ + "old.lnk", "old"));
    EXPECT_TRUE(held.RemoveTree("old.lnk"));
    EXPECT_FALSE(Exists(menus_ + "old.lnk"));
    EXPECT_TRUE(held.RemoveTree("missing"));
}

// A process of the user swaps a subfolder for a link to another place once the removal has begun inside it
// (after its second file): the removal goes on inside the folder it opened, and the other place keeps every
// file, its own files of the same names too.
TEST_F(TreeRemovalTest, ASubfolderSwappedForALinkMidwayLeadsNothingElsewhere) {
    const std::string sub = menus_ + "Quon\\sub\\";
    ASSERT_TRUE(MakeFolder(menus_ + "Quon"));
    ASSERT_TRUE(MakeFolder(sub));
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "file" + std::to_string(100 + i) + ".lnk";
        ASSERT_TRUE(WriteFileBytes(sub + name, "the user's"));
        ASSERT_TRUE(WriteFileBytes(victim_ + name, "a system file"));
    }
    const std::string host = quon::test::HostPath(menus_ + "Quon\\sub");
    const std::string moved = quon::test::HostPath(scratch_.path() + "moved");
    const std::string target = quon::test::HostPath(victim_ + "sys.dll");
    const std::string victimHost = target.substr(0, target.size() - 8);
    int removedSoFar = 0;
    bool swapped = false;
    AfterTreeRemoval = [&](const std::string&) {
        if (++removedSoFar != 2) return;
        swapped = quon::test::RunHostCommand(
            "mv '" + host + "' '" + moved + "' && ln -s '" + victimHost + "' '" + host + "'",
            moved + ".status");
        if (swapped) links_.push_back(menus_ + "Quon\\sub");
    };
    Held().RemoveTree("Quon");
    AfterTreeRemoval = nullptr;
    ASSERT_TRUE(swapped);
    ExpectVictimsWhole();
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "file" + std::to_string(100 + i) + ".lnk";
        EXPECT_EQ(ReadFileBytes(victim_ + name), "a system file") << name;
    }
}

// A hard link in the menu folder to a read-only file elsewhere: the file keeps its mark and its bytes; its
// name in the menu folder goes only where Windows removes a name without clearing the mark.
TEST_F(TreeRemovalTest, AFileWithOtherNamesKeepsItsReadOnlyMark) {
    const std::string menu = menus_ + "Quon\\";
    ASSERT_TRUE(MakeFolder(menu));
    const std::string elsewhere = victim_ + "sys.dll";
    ASSERT_TRUE(::SetFileAttributesA(elsewhere.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(::CreateHardLinkA((menu + "hard.lnk").c_str(), elsewhere.c_str(), nullptr));
    const bool removed = Held().RemoveTree("Quon");
    EXPECT_NE(::GetFileAttributesA(elsewhere.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(removed, !Exists(menu));
    ::SetFileAttributesA(elsewhere.c_str(), FILE_ATTRIBUTE_NORMAL);
    ExpectVictimsWhole();
}

}  // namespace
}  // namespace quon::platform
