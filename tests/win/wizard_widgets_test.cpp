// The widget layer under the wizard: what it must do whatever form is built on it.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/application.h"
#include "platform/button_controls.h"
#include "platform/containers.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/static_controls.h"

namespace quon::platform {
namespace {

RECT Bounds(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

TEST(WizardWidgetsTest, AnExceptionInAHandlerStaysInsideTheWindowProcedure) {
    TForm form("QuonWidgetTestForm", 200, 100);
    auto& group = form.Add<TGroupBox>(form, Bounds(0, 0, 200, 100));
    auto& box = form.Add<TCheckBox>(group, Bounds(8, 20, 100, 17));
    int clicks = 0;
    box.OnClick = [&] {
        ++clicks;
        throw std::runtime_error("handler failed");
    };
    ::SendMessageA(box.Handle(), BM_CLICK, 0, 0);
    ::SendMessageA(box.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 2);  // the notification came through the group box both times
    EXPECT_FALSE(form.Closed());
    EXPECT_FALSE(box.Checked());
}

TEST(WizardWidgetsTest, MissingPicturesLeaveTheControlsWorkingWithoutThem) {
    TForm form("QuonWidgetTestForm", 200, 100);
    form.SetIcon("QUON_NO_SUCH_ICON");
    auto& image = form.Add<TImage>(form, Bounds(0, 0, 64, 64));
    auto& panel = form.Add<TPanel>(form, Bounds(0, 60, 200, 40));
    auto& button = form.Add<TBitBtn>(panel, Bounds(8, 8, 113, 25));
    EXPECT_FALSE(image.LoadPicture("QUON_NO_SUCH_BITMAP"));
    EXPECT_TRUE(image.Picture().Empty());
    EXPECT_FALSE(button.LoadGlyph("QUON_NO_SUCH_BITMAP", 2));
    EXPECT_TRUE(button.Glyph().Empty());
    EXPECT_EQ(::SendMessageA(form.Handle(), WM_GETICON, ICON_BIG, 0), 0);
    button.SetText("Cancel");
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    form.Show();
    ::UpdateWindow(form.Handle());  // draws the image and the button with nothing to show but the caption
    ::SendMessageA(button.Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
}

// The alpha of the icon's pixel (x, y), counted from the top left.
int IconAlpha(HICON icon, int size, int x, int y) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return -1;
    unique_hgdiobj colour(info.hbmColor), mask(info.hbmMask);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(size) * size);
    HDC screen = ::GetDC(nullptr);
    const int rows = ::GetDIBits(screen, info.hbmColor, 0, size, pixels.data(), &format, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return rows == size ? static_cast<int>(pixels[static_cast<size_t>(y) * size + x] >> 24) : -1;
}

// The icon's frames are PNG images: each size the program asks for decodes, round and see-through outside.
TEST(WizardWidgetsTest, TheIconLoadsAtEachOfItsSizesWithItsTransparency) {
    for (int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const unique_hicon icon = LoadIconResource("QUON_ICON", size);
        ASSERT_TRUE(icon);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon.get(), &info));
        unique_hgdiobj colour(info.hbmColor), mask(info.hbmMask);
        BITMAP bitmap{};
        ASSERT_TRUE(::GetObjectA(info.hbmColor, sizeof bitmap, &bitmap));
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmHeight, size);
        EXPECT_EQ(IconAlpha(icon.get(), size, 0, 0), 0);  // a corner, outside the disc
        EXPECT_EQ(IconAlpha(icon.get(), size, size / 2, size / 2), 255);
    }
}

}  // namespace
}  // namespace quon::platform
