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

// Writes the bytes to a new file and returns what the file then holds. A failed open or write
// gives a marker text instead, so it can't pass for an empty file.
std::string Written(const std::string& path, const void* data, std::size_t size) {
    {
        // CREATE_NEW refuses an existing file, so each call needs a path not used before. Share
        // mode 0 keeps other opens out until the inner scope closes the handle, which is why the
        // read comes after it.
        const unique_file file = OpenFile(path, GENERIC_WRITE, 0, CREATE_NEW);
        if (!file || !WriteImageBytes(file, data, size)) return "(not written)";
    }
    return ReadFileBytes(path);
}

TEST(ImageBytesTest, AResourceIsWrittenWithItsExactBytes) {
    HoldOwnFile();
    quon::test::ScratchDir dir;
    const struct {
        const char* name;
        const char* type;
    } resources[] = {{"PTBANK", "3BS"}, {"PTNOTE", "TXT"}, {"PTQUON", "EXE"}};
    for (const auto& [name, type] : resources) {
        ResourceView view;
        ASSERT_TRUE(FindResourceView(name, type, view)) << name;
        ASSERT_GT(view.size, 0u) << name;
        // Both sides are built with an explicit size, so zero bytes inside a resource are compared
        // too.
        EXPECT_EQ(Written(dir.path() + name, view.data, view.size), std::string(view.data, view.size))
            << name;
    }
}

// Held, the program's own file can be neither written nor renamed (its headers were found to be the image's).
TEST(ImageBytesTest, TheHeldOwnFileCanBeNeitherWrittenNorRenamed) {
    HoldOwnFile();
    wchar_t self[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    // This open shares reading, writing and deleting, so its own share mode is not what gets it
    // refused.
    const HANDLE writer =
        ::CreateFileW(self, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    if (writer != INVALID_HANDLE_VALUE) ::CloseHandle(writer);
    const std::wstring moved = std::wstring(self) + L".moved";
    const bool renamed = ::MoveFileW(self, moved.c_str()) != FALSE;
    // A rename that went through is undone before the expectation reports it, so the program keeps
    // its name for later runs.
    if (renamed) ::MoveFileW(moved.c_str(), self);
    EXPECT_FALSE(renamed);
}

TEST(ImageBytesTest, BytesOutsideTheImageAndNoBytesAreWrittenAsTheyAre) {
    quon::test::ScratchDir dir;
    const std::string heap(300000, 'q');
    EXPECT_EQ(Written(dir.path() + "heap", heap.data(), heap.size()), heap);
    // With size 0 the file must still be created and the write must report success.
    EXPECT_EQ(Written(dir.path() + "empty", heap.data(), 0), "");
}

}  // namespace
}  // namespace quon::platform
