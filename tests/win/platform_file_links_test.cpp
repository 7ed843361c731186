// Which reparse points are links. Wine makes only junctions and symbolic links, so the other tags that
// Windows puts on ordinary files (deduplication, cloud files, compression) are checked as tags.
#include "platform/os/file_links.h"

#include <windows.h>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quon::platform
