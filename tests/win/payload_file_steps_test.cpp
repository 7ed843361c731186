// The rhythm of the installation on a clock of the test's own: each file's step lasts one pause at least,
// counted from the moment its name is shown, with its write inside it; the order of the steps within it.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "payload/file_list_rules.h"
#include "payload_test_support.h"
#include "platform/os/clock_seam.h"
#include "support/progress_inspection.h"

namespace quon::payload::test {
namespace {

constexpr ULONGLONG kPauseMs = 128;

struct StepFile {
    const char* entry;
    const char* name;
    const char* type;
};
constexpr StepFile kFiles[] = {
    {"ptnote.txt", "PTNOTE", "TXT"}, {"ptbank.3bs", "PTBANK", "3BS"}, {"ptpak.pak", "PTPAK", "PAK"}};
constexpr std::size_t kCount = std::size(kFiles);

// What was seen at one sleep of the pauses.
struct SleepSeen {
    std::string status;
    int bar = 0;
    std::vector<bool> complete;  // each file under its name with all its bytes, no copy beside it
    std::vector<bool> begun;     // each file or its copy there
};

// Time moves only by the pauses and by what each file's write costs: the clock moves on by that cost once
// the file's bytes are on disk (its copy or the file itself is there), as the next reading of it finds.
struct FakeClock {
    static inline ULONGLONG now = 0;
    static inline std::vector<ULONGLONG> writeCost;
    static inline std::vector<std::string> paths;
    static inline std::vector<bool> charged;
    static inline std::vector<ULONGLONG> nameShownAt;
    static inline std::vector<bool> begunWhenShown;
    static inline std::vector<SleepSeen> sleeps;

    static std::string Status() {
        const HWND label = progress::StatusLabelHandle();
        return label ? WindowText(label) : std::string();
    }
    static bool Begun(std::size_t j) {
        return FileExists(paths[j]) || FileExists(std::string(TemporaryName(paths[j])));
    }
    static ULONGLONG WINAPI Read() {
        for (std::size_t j = 0; j < kCount; ++j)
            if (!charged[j] && Begun(j)) {
                charged[j] = true;
                now += writeCost[j];
            }
        const std::string status = Status();
        for (std::size_t j = 0; j < kCount; ++j)
            if (status == paths[j] && nameShownAt[j] == ~0ULL) {
                nameShownAt[j] = now;
                begunWhenShown[j] = Begun(j);
            }
        return now;
    }
    static void WINAPI Sleep(DWORD ms) {
        SleepSeen seen{Status(),
                       static_cast<int>(::SendMessageA(progress::ProgressBarHandle(), PBM_GETPOS, 0, 0)),
                       {},
                       {}};
        for (std::size_t j = 0; j < kCount; ++j) {
            seen.complete.push_back(HasBytes(paths[j], ResourceBytes(kFiles[j].name, kFiles[j].type)) &&
                                    !FileExists(std::string(TemporaryName(paths[j]))));
            seen.begun.push_back(Begun(j));
        }
        sleeps.push_back(seen);
        now += ms;
    }
};

struct StepCase {
    const char* name;
    ULONGLONG writeCost[kCount];
};

class FileStepTest : public PayloadTest, public ::testing::WithParamInterface<StepCase> {
protected:
    void SetUp() override {
        PayloadTest::SetUp();
        FakeClock::now = 0;
        FakeClock::writeCost.assign(std::begin(GetParam().writeCost), std::end(GetParam().writeCost));
        FakeClock::paths.clear();
        for (const auto& f : kFiles) FakeClock::paths.push_back(Path(f.entry));
        FakeClock::charged.assign(kCount, false);
        FakeClock::nameShownAt.assign(kCount, ~0ULL);
        FakeClock::begunWhenShown.assign(kCount, true);
        FakeClock::sleeps.clear();
        platform::Clock() = {FakeClock::Read, FakeClock::Sleep};
    }
    void TearDown() override {
        platform::Clock() = platform::RealClock();
        PayloadTest::TearDown();
    }
};

TEST_P(FileStepTest, EachFileTakesOnePauseAtLeastWithItsWriteInside) {
    for (const auto& f : kFiles) FileList += std::string(f.entry) + ";";
    ASSERT_TRUE(InstallFiles());
    EXPECT_EQ(FailedFileCount, 0);

    // The first file's step begins at 0, as its window is made; each next name is shown one step later,
    // the step being the pause or the file's own work where that took longer, never both.
    ULONGLONG expected = 0;
    for (std::size_t j = 0; j < kCount; ++j) {
        if (j > 0) {
            EXPECT_EQ(FakeClock::nameShownAt[j], expected) << kFiles[j].entry;
            // The step is counted from the name, before any byte of the file is written.
            EXPECT_FALSE(FakeClock::begunWhenShown[j])
                << kFiles[j].entry << "'s step was counted from its write";
        }
        expected += std::max(kPauseMs, FakeClock::writeCost[j]);
    }
    EXPECT_EQ(FakeClock::now, expected);

    // Whenever a file's pause sleeps, that file is complete under its name, the bar has moved for it, and
    // the next file is not begun. A file whose work outlasted the pause has no sleep of its own.
    for (std::size_t j = 0; j < kCount; ++j) {
        int sleepsOfFile = 0;
        for (const auto& seen : FakeClock::sleeps) {
            if (seen.status != FakeClock::paths[j]) continue;
            ++sleepsOfFile;
            EXPECT_TRUE(seen.complete[j]) << kFiles[j].entry;
            EXPECT_EQ(seen.bar, static_cast<int>(j + 1)) << kFiles[j].entry;
            if (j + 1 < kCount) {
                EXPECT_FALSE(seen.begun[j + 1]) << kFiles[j].entry;
            }
        }
        EXPECT_EQ(sleepsOfFile, FakeClock::writeCost[j] < kPauseMs ? 1 : 0) << kFiles[j].entry;
    }
}

INSTANTIATE_TEST_SUITE_P(WriteCosts, FileStepTest,
                         ::testing::Values(StepCase{"NoWorkOfItsOwn", {0, 0, 0}},
                                           StepCase{"WritesWithinThePause", {60, 100, 127}},
                                           StepCase{"AWriteLongerThanThePause", {200, 10, 128}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::payload::test
