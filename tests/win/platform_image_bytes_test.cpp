// Bytes written from the program's image are read through views of its file; other bytes as they are.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/os/file_system.h"
#include "platform/os/resources.h"
#include "support/scratch.h"

namespace quon::platform {
namespace {

using quon::test::ReadFileBytes;

std::string Written(const std::string& path, const void* data, std::size_t size) {
    {
        const unique_file file = OpenFile(path, GENERIC_WRITE, 0, CREATE_NEW);
        if (!file || !WriteImageBytes(file, data, size)) return "(not written)";
    }
    return ReadFileBytes(path);
}

TEST(ImageBytesTest, AResourceIsWrittenWithItsExactBytes) {
    quon::test::ScratchDir dir;
    const struct {
        const char* name;
        const char* type;
    } resources[] = {{"PTBANK", "3BS"}, {"PTNOTE", "TXT"}, {"PTQUON", "EXE"}};
    for (const auto& [name, type] : resources) {
        ResourceView view;
        ASSERT_TRUE(FindResourceView(name, type, view)) << name;
        ASSERT_GT(view.size, 0u) << name;
        EXPECT_EQ(Written(dir.path() + name, view.data, view.size), std::string(view.data, view.size))
            << name;
    }
}

TEST(ImageBytesTest, BytesOutsideTheImageAndNoBytesAreWrittenAsTheyAre) {
    quon::test::ScratchDir dir;
    const std::string heap(300000, 'q');
    EXPECT_EQ(Written(dir.path() + "heap", heap.data(), heap.size()), heap);
    EXPECT_EQ(Written(dir.path() + "empty", heap.data(), 0), "");
}

}  // namespace
}  // namespace quon::platform
