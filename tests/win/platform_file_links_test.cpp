// Which reparse points are links, and deletes that never follow one. Wine makes only junctions and symbolic
// links, so the other tags that Windows puts on ordinary files (deduplication, cloud files, compression) are
// checked as tags. The links are the host's symbolic links, which Wine follows as Windows follows junctions.
#include "platform/os/file_links.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/file_system.h"
#include "support/host_links.h"
#include "support/scratch.h"

namespace quon::platform {
namespace {

TEST(FileLinks, OnlyNameSurrogateTagsAreLinks) {
    struct Row {
        const char* what;
        unsigned long tag;
        bool link;
    } const rows[] = {
        {"junction or mount point", IO_REPARSE_TAG_MOUNT_POINT, true},  // 0xA0000003
        {"symbolic link", IO_REPARSE_TAG_SYMLINK, true},                // 0xA000000C
        {"WSL symbolic link", 0xA000001DUL, true},
        {"container link", 0xA0000027UL, true},
        {"deduplicated file", 0x80000013UL, false},
        {"cloud placeholder", 0x9000001AUL, false},
        {"cloud placeholder, another kind", 0x9000601AUL, false},
        {"compressed system file (WOF)", 0x80000017UL, false},
        {"hierarchical storage", 0xC0000004UL, false},
        {"app execution alias", 0x8000001BUL, false},
        {"no tag", 0, false},
    };
    for (const Row& row : rows) EXPECT_EQ(IsLinkReparseTag(row.tag), row.link) << row.what;
}

class DeleteFolderTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (quon::test::HostPath(scratch_.path() + "x").empty()) {
            GTEST_SKIP() << "needs Wine's host paths";
        }
        victim_ = scratch_.path() + "victim\\";
        ASSERT_TRUE(quon::test::MakeFolder(victim_));
        ASSERT_TRUE(quon::test::WriteFileBytes(victim_ + "sys.dll", "a system file"));
        ASSERT_TRUE(quon::test::WriteFileBytes(scratch_.path() + "win.ini", "another file"));
    }
    void TearDown() override {
        for (const std::string& link : links_) {
            if (::GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES) {
                EXPECT_TRUE(quon::test::RemoveHostLink(link)) << link;
            }
        }
    }
    void Link(const std::string& link, const std::string& target) {
        ASSERT_TRUE(quon::test::MakeHostLink(link, target)) << link;
        links_.push_back(link);
    }
    void ExpectVictimsWhole() {
        EXPECT_EQ(quon::test::ReadFileBytes(victim_ + "sys.dll"), "a system file");
        EXPECT_EQ(quon::test::ReadFileBytes(scratch_.path() + "win.ini"), "another file");
    }

    quon::test::ScratchDir scratch_;
    std::string victim_;
    std::vector<std::string> links_;
};

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder goes with its own content, read-only files too; a link inside goes as itself or stays (Wine
// cannot remove one without touching its target), never with what it leads to. True only when nothing is
// left.
TEST_F(DeleteFolderTreeTest, LinksInsideGoAsThemselvesOrStay) {
    const std::string menu = scratch_.path() + "Quon\\";
    ASSERT_TRUE(quon::test::MakeFolder(menu));
    ASSERT_TRUE(quon::test::MakeFolder(menu + "sub"));
    ASSERT_TRUE(quon::test::WriteFileBytes(menu + "sub\\old.lnk", "old"));
    ASSERT_TRUE(quon::test::WriteFileBytes(menu + "readonly.lnk", "old"));
    ASSERT_TRUE(::SetFileAttributesA((menu + "readonly.lnk").c_str(), FILE_ATTRIBUTE_READONLY));
    Link(menu + "folderlink", victim_);
    Link(menu + "sub\\filelink.lnk", scratch_.path() + "win.ini");
    const bool removed = DeleteFolderTree(menu);
    ExpectVictimsWhole();
    EXPECT_FALSE(Exists(menu + "sub\\old.lnk"));
    EXPECT_FALSE(Exists(menu + "readonly.lnk"));
    EXPECT_EQ(removed, !Exists(menu));
}

// A folder that is itself a link goes as itself or stays; what it leads to keeps its content.
TEST_F(DeleteFolderTreeTest, AFolderThatIsALinkGoesAsItselfOrStays) {
    const std::string menu = scratch_.path() + "Quon";
    Link(menu, victim_);
    const bool removed = DeleteFolderTree(menu + "\\");
    ExpectVictimsWhole();
    EXPECT_EQ(removed, !Exists(menu));
}

TEST_F(DeleteFolderTreeTest, AFileOrNothingIsNoFolderToDelete) {
    EXPECT_FALSE(DeleteFolderTree(scratch_.path() + "win.ini"));
    EXPECT_FALSE(DeleteFolderTree(scratch_.path() + "missing"));
    ExpectVictimsWhole();
}

}  // namespace
}  // namespace quon::platform
