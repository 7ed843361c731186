#include "app/product_probe.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace quon::app {
namespace {

// Starts the stand-in product with its trace in a scratch folder and waits for its main window.
class RunningProduct {
public:
    explicit RunningProduct(const std::string& logPath) {
        ::SetEnvironmentVariableA("QUON_STANDIN_LOG", logPath.c_str());
        ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", "60000");
        std::string exe = std::string(QUON_PAYLOAD_STAGE) + "/quon.exe";
        STARTUPINFOA si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (::CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            process_ = pi.hProcess;
            ::CloseHandle(pi.hThread);
        }
        ::SetEnvironmentVariableA("QUON_STANDIN_LOG", nullptr);
        for (int i = 0; i < 200 && !::FindWindowA("TQuonMainForm", nullptr); ++i) ::Sleep(50);
    }
    ~RunningProduct() {
        if (process_) {
            if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) ::TerminateProcess(process_, 1);
            ::CloseHandle(process_);
        }
    }
    bool started() const { return process_ != nullptr; }
    bool waitForExit(DWORD ms) { return ::WaitForSingleObject(process_, ms) == WAIT_OBJECT_0; }

private:
    HANDLE process_ = nullptr;
};

TEST(ProductProbe, NotRunningWhenNoMappingExists) {
    EXPECT_TRUE(ProductNotRunning());
    EXPECT_TRUE(ProductNotRunning());  // the probe's own mapping is gone again
}

TEST(ProductProbe, RunningProductIsRecognisedAndQuitsOnRequest) {
    test::ScratchDir dir;
    const std::string log = dir.path() + "standin.log";
    RunningProduct product(log);
    ASSERT_TRUE(product.started());
    ASSERT_NE(::FindWindowA("TQuonMainForm", nullptr), nullptr);
    EXPECT_FALSE(ProductNotRunning());

    const DWORD before = ::GetTickCount();
    RequestProductQuit();
    // The fixed pause of 512 ms after the request; the tick counter is coarse and lags on a loaded machine,
    // so the bound only tells a pause from none.
    EXPECT_GE(::GetTickCount() - before, 400u);
    ASSERT_TRUE(product.waitForExit(10000));
    EXPECT_TRUE(ProductNotRunning());
    EXPECT_NE(test::ReadFileBytes(log).find("quit-request"), std::string::npos);
}

TEST(ProductProbe, MappingWithoutWindowOnlyPauses) {
    HANDLE mapping =
        ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, "quon_memfile");
    ASSERT_NE(mapping, nullptr);
    EXPECT_FALSE(ProductNotRunning());
    ASSERT_EQ(::FindWindowA("TQuonMainForm", nullptr), nullptr);
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_APP, 7, 0);
    RequestProductQuit();
    MSG msg;  // our own queue is untouched: the marker message is still there, no WM_QUIT
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
    EXPECT_EQ(msg.wParam, 7u);
    ::CloseHandle(mapping);
    EXPECT_TRUE(ProductNotRunning());
}

}  // namespace
}  // namespace quon::app
