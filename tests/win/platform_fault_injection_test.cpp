// The fault-injection build fails the chosen call as Windows would, or ends the process at it; the shipped
// build carries none of it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/os/fault_injection.h"
#include "platform/os/file_system.h"
#include "platform/os/system_info.h"
#include "support/scratch.h"

namespace {

#ifdef QUON_FAULT_INJECTION

// The environment is read once, at a process's first counted call: each case runs in a process of its own,
// started by the death-test machinery with the environment set here.
class FaultInjection : public ::testing::Test {
protected:
    void SetUp() override { ::testing::FLAGS_gtest_death_test_style = "threadsafe"; }
    void TearDown() override { ::SetEnvironmentVariableA("QUON_FAULT", nullptr); }
    static void Choose(const char* plan) { ::SetEnvironmentVariableA("QUON_FAULT", plan); }
    quon::test::ScratchDir scratch;
};

// Exits 0 when the check held, 1 when it did not.
[[noreturn]] void ExitWith(bool held) { ::ExitProcess(held ? 0 : 1); }

TEST_F(FaultInjection, TheChosenUseOfASiteFailsWithItsOwnValueAndErrorAndTheOthersRun) {
    const std::string path = scratch.path() + "a.txt";
    Choose("fail:CreateFileW#2");
    EXPECT_EXIT(
        {
            const auto first = quon::platform::OpenFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
            const bool firstOpened = static_cast<bool>(first);
            const auto second = quon::platform::OpenFile(path + "2", GENERIC_WRITE, 0, CREATE_ALWAYS);
            const DWORD error = ::GetLastError();
            const auto third = quon::platform::OpenFile(path + "3", GENERIC_WRITE, 0, CREATE_ALWAYS);
            ExitWith(firstOpened && !second && error == ERROR_SHARING_VIOLATION && third &&
                     !quon::platform::IsExistingFile(path + "2"));
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FaultInjection, TheKthCountedCallOfTheRunFails) {
    const std::string path = scratch.path() + "b.txt";
    Choose("fail:3");
    EXPECT_EXIT(
        {
            // Counted: the attribute query, the open, the write.
            quon::platform::FileAttributes(path);
            const auto file = quon::platform::OpenFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
            const bool wrote = quon::platform::WriteAll(file, "abc", 3);
            ExitWith(file && !wrote && ::GetLastError() == ERROR_DISK_FULL);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FaultInjection, TheProcessEndsItselfAtTheChosenCall) {
    const std::string path = scratch.path() + "c.txt";
    Choose("end:DeleteFileW#1");
    EXPECT_EXIT(
        {
            quon::platform::RemoveFile(path);
            ExitWith(true);
        },
        ::testing::ExitedWithCode(0xFA17), "");
}

// Two faults in one run: the failure at its call, and the process ended at a later one.
TEST_F(FaultInjection, AFailureAndALaterEndInOneRun) {
    const std::string path = scratch.path() + "d.txt";
    Choose("fail:CreateFileW#1,end:DeleteFileW#2");
    EXPECT_EXIT(
        {
            const bool opened =
                static_cast<bool>(quon::platform::OpenFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS));
            quon::platform::RemoveFile(path);  // the first delete runs
            if (opened) ExitWith(false);
            quon::platform::RemoveFile(path);
            ExitWith(false);  // not reached: the process ends at the second delete
        },
        ::testing::ExitedWithCode(0xFA17), "");
}

// The trace names every counted call, and where a phase starts among them.
TEST_F(FaultInjection, TheTraceNamesTheCallsAndThePhases) {
    // The death test's process makes a scratch folder of its own: the trace goes to one fixed name.
    char temp[MAX_PATH];
    ASSERT_GT(::GetTempPathA(MAX_PATH, temp), 0u);
    const std::string trace = std::string(temp) + "quon-fault-injection-trace.txt";
    ::DeleteFileA(trace.c_str());
    ::SetEnvironmentVariableA("QUON_FAULT_TRACE", trace.c_str());
    EXPECT_EXIT(
        {
            quon::platform::RemoveFile(scratch.path() + "e.txt");
            QUON_FAULT_PHASE("registration");
            quon::platform::RemoveFile(scratch.path() + "e.txt");
            ExitWith(true);
        },
        ::testing::ExitedWithCode(0), "");
    ::SetEnvironmentVariableA("QUON_FAULT_TRACE", nullptr);
    std::string text;
    ASSERT_TRUE(quon::platform::ReadFromStart(
        quon::platform::OpenFile(trace, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), text, 16 << 20));
    ::DeleteFileA(trace.c_str());
    EXPECT_EQ(text, "1 DeleteFileW#1\nphase registration\n2 DeleteFileW#2\n");
}

// A system that does not tell its version is taken for NT, so that the folders only NT names are found.
TEST_F(FaultInjection, AFailedVersionQueryIsTakenForNt) {
    Choose("fail:GetVersionExW#1");
    EXPECT_EXIT(ExitWith(quon::platform::RunsOnNtPlatform()), ::testing::ExitedWithCode(0), "");
}

#else

// The shipped setup has no counting, no failing and no reading of the environment that chooses a fault.
TEST(FaultInjection, TheShippedSetupCarriesNoneOfIt) {
    std::string exe = "Z:" QUON_BUILD_DIR "/quon-setup.exe";
    const std::wstring wide(exe.begin(), exe.end());
    HANDLE file =
        ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << exe;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    ::CloseHandle(file);
    ASSERT_GT(bytes.size(), 100000u);
    const std::wstring name = L"QUON_FAULT";
    const std::string utf16(reinterpret_cast<const char*>(name.data()), name.size() * sizeof(wchar_t));
    EXPECT_EQ(bytes.find(utf16), std::string::npos);
    EXPECT_EQ(bytes.find("QUON_FAULT"), std::string::npos);
}

#endif

}  // namespace
