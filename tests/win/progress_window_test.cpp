// The progress window as real windows under Wine. The unit's state is process-wide: every test here works
// whether or not another one already made the window. What needs a process where the unit never ran is in
// progress_fresh_process_test.cpp.
#include "progress/setup_progress.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/os/wide_text.h"
#include "support/progress_inspection.h"
#include "text/ascii_case.h"

namespace quon::progress {
namespace {

std::string WindowText(HWND window) {
    wchar_t buffer[512] = {};
    ::GetWindowTextW(window, buffer, 512);
    return platform::Utf8(buffer, 512);
}

std::string ClassName(HWND window) {
    char buffer[256] = {};
    ::GetClassNameA(window, buffer, sizeof buffer);
    return buffer;
}

RECT ScreenRect(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

// A child's rectangle relative to its parent's client area.
RECT ChildRect(HWND child) {
    RECT r = ScreenRect(child);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

LRESULT BarMaximum() { return ::SendMessageA(ProgressBarHandle(), PBM_GETRANGE, FALSE, 0); }
LRESULT BarMinimum() { return ::SendMessageA(ProgressBarHandle(), PBM_GETRANGE, TRUE, 0); }
LRESULT BarPosition() { return ::SendMessageA(ProgressBarHandle(), PBM_GETPOS, 0, 0); }

// Shows the window and waits for it the way the installer does: SetProgressRange returns once the bar exists.
HWND Show(const std::string& title, const std::string& text, int maximum) {
    ShowProgress(title, text);
    SetProgressRange(maximum);
    return ProgressWindowHandle();
}

TEST(ProgressWindow, PlainWindowClassAsRegistered) {
    ASSERT_NE(Show("Quon", "", 20), nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    ASSERT_TRUE(::GetClassInfoExA(::GetModuleHandleA(nullptr), "PlainWindow", &wc));
    EXPECT_EQ(wc.style, 0x0203u);
    EXPECT_EQ(wc.cbClsExtra, 4);
    EXPECT_EQ(wc.cbWndExtra, 4);
    EXPECT_EQ(wc.hCursor, ::LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(wc.hbrBackground, ::GetStockObject(GRAY_BRUSH));
    EXPECT_EQ(wc.hIcon, nullptr);  // the program has no icon of identifier 0
    EXPECT_EQ(wc.lpszMenuName, nullptr);
}

TEST(ProgressWindow, TopLevelWindowIsCentredTopmostAndCaptioned) {
    const HWND window = Show("Installing Quon", "", 20);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ClassName(window), "PlainWindow");
    EXPECT_EQ(WindowText(window), "Installing Quon");
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(::GetParent(window), nullptr);

    const RECT r = ScreenRect(window);
    EXPECT_EQ(r.right - r.left, 408);
    EXPECT_EQ(r.bottom - r.top, 76);
    EXPECT_EQ(r.left, (::GetSystemMetrics(SM_CXSCREEN) - 408) / 2);
    EXPECT_EQ(r.top, (::GetSystemMetrics(SM_CYSCREEN) - 76) / 2);

    const LONG style = ::GetWindowLongA(window, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);  // Windows adds the border to an overlapped dialog frame
    EXPECT_EQ(style & (WS_POPUP | WS_CHILD | WS_SYSMENU | WS_THICKFRAME), 0);
    const LONG exStyle = ::GetWindowLongA(window, GWL_EXSTYLE);
    EXPECT_EQ(exStyle & 0x00020009, 0x00020009);  // dialog modal frame, topmost, static edge
    EXPECT_EQ(::GetWindowThreadProcessId(window, nullptr), ProgressThreadId());
    EXPECT_NE(ProgressThreadId(), ::GetCurrentThreadId());
}

TEST(ProgressWindow, StatusLineAndBarAreChildrenAsLaidOut) {
    const HWND window = Show("Quon", "Writing qnac.3bs", 20);
    ASSERT_NE(window, nullptr);
    struct Child {
        HWND handle;
        const char* className;
        LONG style;
        RECT rect;
    };
    const Child children[] = {
        {StatusLabelHandle(), "Static", 0x50000000, {2, 2, 2 + 399, 2 + 20}},
        {ProgressBarHandle(), "msctls_progress32", 0x50040000, {2, 24, 2 + 400, 24 + 20}},
    };
    for (const Child& c : children) {
        SCOPED_TRACE(c.className);
        ASSERT_NE(c.handle, nullptr);
        EXPECT_EQ(::GetParent(c.handle), window);
        EXPECT_TRUE(text::EqualsIgnoringAsciiCase(ClassName(c.handle), c.className));
        EXPECT_EQ(::GetWindowLongA(c.handle, GWL_STYLE), c.style);
        // Created with no extended style; Windows itself adds the edge of a thick frame.
        EXPECT_EQ(::GetWindowLongA(c.handle, GWL_EXSTYLE) & ~(WS_EX_NOPARENTNOTIFY | WS_EX_WINDOWEDGE), 0);
        EXPECT_EQ(::GetDlgCtrlID(c.handle), 0);
        const RECT r = ChildRect(c.handle);
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
    EXPECT_EQ(WindowText(StatusLabelHandle()), "Writing qnac.3bs");
}

TEST(ProgressWindow, RangeAndPositionReadBackFromTheBar) {
    ASSERT_NE(Show("Quon", "", 20), nullptr);
    EXPECT_EQ(BarMinimum(), 0);
    EXPECT_EQ(BarMaximum(), 20);
    SetProgressPosition(7);
    EXPECT_EQ(BarPosition(), 7);
    SetProgressPosition(20);
    EXPECT_EQ(BarPosition(), 20);

    SetProgressRange(1375);  // a second range on the existing bar
    EXPECT_EQ(BarMaximum(), 1375);
    SetProgressPosition(1000);
    EXPECT_EQ(BarPosition(), 1000);
}

TEST(ProgressWindow, HideThenShowBringsBackTheSameWindowWithNewTexts) {
    const HWND window = Show("First title", "first file", 10);
    ASSERT_NE(window, nullptr);
    const DWORD thread = ProgressThreadId();
    const RECT before = ScreenRect(window);

    HideProgress();
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_TRUE(::IsWindow(window));  // hidden, not destroyed

    ShowProgress("Second title", "second file");
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(ProgressWindowHandle(), window);
    EXPECT_EQ(ProgressThreadId(), thread);  // no second thread was started
    EXPECT_EQ(ProgressThreadCount(), 1);
    EXPECT_EQ(::GetWindowThreadProcessId(window, nullptr), thread);
    EXPECT_EQ(WindowText(window), "Second title");
    EXPECT_EQ(WindowText(StatusLabelHandle()), "second file");
    const RECT after = ScreenRect(window);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    EXPECT_EQ(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
}

TEST(ProgressWindow, EmptyTextsEmptyCaptionAndStatusLine) {
    ASSERT_NE(Show("Some title", "some file", 10), nullptr);
    ShowProgress("", "");
    EXPECT_EQ(WindowText(ProgressWindowHandle()), "");
    EXPECT_EQ(WindowText(StatusLabelHandle()), "");
}

TEST(ProgressWindow, TitleAndTextCanChangeWhileShown) {
    ASSERT_NE(Show("Quon", "", 10), nullptr);
    SetProgressTitle("Quon 2.6");
    SetProgressText("Writing quon.exe");
    EXPECT_EQ(WindowText(ProgressWindowHandle()), "Quon 2.6");
    EXPECT_EQ(WindowText(StatusLabelHandle()), "Writing quon.exe");
}

// A close request as the user makes one: Alt+F4 or the task bar's "Close window" (SC_CLOSE), or a program
// asking the window to close (WM_CLOSE).
struct CloseRequest {
    const char* name;
    UINT message;
    WPARAM wParam;
};

class ProgressCloseTest : public ::testing::TestWithParam<CloseRequest> {};

// Posts the request, then a bar position (within the range, else the bar shows its limit) behind it: the
// window's thread handles its posted messages in order, so once the bar shows that position the request has
// been handled, unless the window is gone.
void RequestCloseAndWaitTillHandled(HWND window, const CloseRequest& request, int mark) {
    const HWND bar = ProgressBarHandle();
    ASSERT_TRUE(::PostMessageA(window, request.message, request.wParam, 0));
    ASSERT_TRUE(::PostMessageA(bar, PBM_SETPOS, mark, 0));
    for (int wait = 0; wait < 1000 && ::IsWindow(bar) && BarPosition() != mark; ++wait) ::Sleep(10);
}

// While the files are written, the window stays on screen whatever asks it to close; the setup hides it when
// the work ends, and the same window comes back for the next part of the work.
TEST_P(ProgressCloseTest, IgnoredWhileTheFilesAreWrittenAndTheWindowGoesWhenTheWorkEnds) {
    const int files = 3;
    const HWND window = Show("Installing Quon", "", files);
    ASSERT_NE(window, nullptr);
    for (int k = 1; k <= files; ++k) {
        SCOPED_TRACE(k);
        SetProgressText("file " + std::to_string(k));
        RequestCloseAndWaitTillHandled(window, GetParam(), k);
        ASSERT_TRUE(::IsWindow(window));
        ASSERT_EQ(BarPosition(), k) << "the request was not handled yet";
        EXPECT_TRUE(::IsWindowVisible(window));
        SetProgressPosition(k);
    }
    EXPECT_EQ(WindowText(StatusLabelHandle()), "file 3");
    EXPECT_EQ(BarPosition(), files);

    HideProgress();
    EXPECT_FALSE(::IsWindowVisible(window));

    ShowProgress("Installing Quon", "the second part");
    SetProgressRange(1);
    EXPECT_EQ(ProgressWindowHandle(), window);
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(WindowText(StatusLabelHandle()), "the second part");
    EXPECT_EQ(ProgressThreadCount(), 1);
    HideProgress();
    EXPECT_FALSE(::IsWindowVisible(window));
}

INSTANTIATE_TEST_SUITE_P(Requests, ProgressCloseTest,
                         ::testing::Values(CloseRequest{"CloseMessage", WM_CLOSE, 0},
                                           CloseRequest{"CloseCommand", WM_SYSCOMMAND, SC_CLOSE}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the screen's DPI, the window holds what it lays out: its client area takes the status line and the
// bar whole, and the status line is as tall as its font (the system font, which it keeps). Run at 96 DPI
// with the other tests, and at 144 and 192 DPI in prefixes of their own, which name the DPI they set in
// QUON_TEST_DPI.
TEST(ProgressWindow, ClientAreaHoldsTheStatusLineAndTheBarAtTheScreensDpi) {
    const HWND window = Show("Installing Quon", "Writing qnac.3bs", 20);
    ASSERT_NE(window, nullptr);
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    if (const char* expected = std::getenv("QUON_TEST_DPI")) {
        EXPECT_EQ(dpi, std::atoi(expected));
    }
    RecordProperty("dpi", dpi);

    RECT client{};
    ASSERT_TRUE(::GetClientRect(window, &client));
    for (HWND child : {StatusLabelHandle(), ProgressBarHandle()}) {
        SCOPED_TRACE(ClassName(child));
        const RECT r = ChildRect(child);
        EXPECT_GE(r.left, client.left);
        EXPECT_GE(r.top, client.top);
        EXPECT_LE(r.right, client.right) << "client width " << client.right;
        EXPECT_LE(r.bottom, client.bottom) << "client height " << client.bottom;
    }

    const HDC dc = ::GetDC(StatusLabelHandle());
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(StatusLabelHandle(), WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    const HGDIOBJ before = ::SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ASSERT_TRUE(::GetTextMetricsW(dc, &metrics));
    ::SelectObject(dc, before);
    ::ReleaseDC(StatusLabelHandle(), dc);
    const RECT status = ChildRect(StatusLabelHandle());
    EXPECT_GE(status.bottom - status.top, metrics.tmHeight) << "at " << dpi << " DPI";
    const RECT bar = ChildRect(ProgressBarHandle());
    EXPECT_GE(bar.top, status.bottom) << "the bar lies below the status line";
}

}  // namespace
}  // namespace quon::progress
