// Flushing a written file on a thread of its own: the outcome, and the file closed once it is known.
#include "platform/os/file_flush.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/os/file_system.h"
#include "support/scratch.h"

namespace quon::platform {
namespace {

using quon::test::ReadFileBytes;

// The file as the installation leaves it to the flush: written through a handle that shares nothing.
unique_file WrittenFile(const std::string& path, DWORD access, const std::string& bytes) {
    unique_file file = OpenFile(path, access, 0, access & GENERIC_WRITE ? CREATE_ALWAYS : OPEN_EXISTING);
    DWORD written = 0;
    if (file && (access & GENERIC_WRITE))
        ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    return file;
}

// Whether nobody holds the file open any more: only then may it be opened without any sharing.
bool IsClosedEverywhere(const std::string& path) {
    return static_cast<bool>(OpenFile(path, GENERIC_READ | GENERIC_WRITE | DELETE, 0, OPEN_EXISTING));
}

struct FlushCase {
    const char* name;
    DWORD access;  // 0: no file at all
    bool flushed;
};

class BackgroundFlushTest : public ::testing::TestWithParam<FlushCase> {
protected:
    quon::test::ScratchDir dir_;
};

TEST_P(BackgroundFlushTest, FinishTellsTheOutcomeAndTheFileIsClosedThen) {
    const FlushCase& c = GetParam();
    const std::string path = dir_.path() + "copy.bin";
    const std::string bytes(300000, 'q');
    ASSERT_TRUE(quon::test::WriteFileBytes(path, bytes));
    BackgroundFlush flush(c.access ? WrittenFile(path, c.access, bytes) : unique_file());
    EXPECT_EQ(flush.Finish(), c.flushed);
    EXPECT_TRUE(IsClosedEverywhere(path));
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_EQ(flush.Finish(), c.flushed) << "asked again, the outcome stays";
}

INSTANTIATE_TEST_SUITE_P(Files, BackgroundFlushTest,
                         ::testing::Values(FlushCase{"Written", GENERIC_READ | GENERIC_WRITE, true},
                                           FlushCase{"OpenForReadingOnly", GENERIC_READ, false},
                                           FlushCase{"NoFile", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackgroundFlushLifetimeTest, WithoutFinishTheFileIsClosedWhenTheFlushIsGone) {
    quon::test::ScratchDir dir;
    const std::string path = dir.path() + "copy.bin";
    const std::string bytes(300000, 'r');
    { BackgroundFlush flush(WrittenFile(path, GENERIC_READ | GENERIC_WRITE, bytes)); }
    EXPECT_TRUE(IsClosedEverywhere(path));
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

}  // namespace
}  // namespace quon::platform
