// The widget layer under the wizard: what it must do whatever form is built on it.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/os/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/button_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/gdi.h"
#include "platform/ui/picture.h"
#include "platform/ui/static_controls.h"

namespace quon::platform {
namespace {

RECT Bounds(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

// A check box inside a group box: its click reaches the handler through both of our window procedures (the
// group box's and the form's).
struct HandlerForm {
    TForm form{"QuonWidgetTestForm", 200, 100};
    TGroupBox& group = form.Add<TGroupBox>(form, Bounds(0, 0, 200, 100));
    TCheckBox& box = form.Add<TCheckBox>(group, Bounds(8, 20, 100, 17));
    int clicks = 0;

    void PostClicks(int count) {
        for (int i = 0; i < count; ++i) ::PostMessageA(box.Handle(), BM_CLICK, 0, 0);
    }
};

TEST(WizardWidgetsTest, APlatformErrorInAHandlerStaysAtTheWindowProcedure) {
    HandlerForm f;
    f.box.OnClick = [&] {
        ++f.clicks;
        throw FileError("the disk refused");
    };
    f.PostClicks(2);
    EXPECT_TRUE(Application().ProcessMessages());
    EXPECT_EQ(f.clicks, 2);  // the loop went on to the second click
    EXPECT_FALSE(f.form.Closed());
    EXPECT_FALSE(f.box.Checked());
}

// Any other exception is a programming error: it stops the message loop and goes on from where the loop
// returns, on its way to the program entry, instead of making the click silently do nothing.
TEST(WizardWidgetsTest, AProgrammingErrorInAHandlerGoesOnFromTheMessageLoop) {
    HandlerForm f;
    f.box.OnClick = [&] {
        ++f.clicks;
        throw std::logic_error("a handler's mistake");
    };
    f.PostClicks(2);
    EXPECT_THROW(Application().Run(f.form), std::logic_error);
    EXPECT_EQ(f.clicks, 1);  // nothing after the failed message was handled
    EXPECT_EQ(Application().MainForm(), nullptr);

    f.box.OnClick = [&] { ++f.clicks; };
    EXPECT_TRUE(Application().ProcessMessages());  // thrown once: the loop works again
    EXPECT_EQ(f.clicks, 2);
}

TEST(WizardWidgetsTest, MissingPicturesLeaveTheControlsWorkingWithoutThem) {
    TForm form("QuonWidgetTestForm", 200, 100);
    form.SetIcon("QUON_NO_SUCH_ICON");
    auto& image = form.Add<TImage>(form, Bounds(0, 0, 64, 64));
    auto& panel = form.Add<TPanel>(form, Bounds(0, 60, 200, 40));
    auto& button = form.Add<TBitBtn>(panel, Bounds(8, 8, 113, 25));
    EXPECT_FALSE(image.LoadPicture("QUON_NO_SUCH_ICON", 64));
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

// A high-contrast scheme (black face, white text, green disabled text) for as long as it lives, as Windows
// switches to one; the colours before it come back afterwards.
class HighContrastColours {
public:
    HighContrastColours() {
        for (int i = 0; i < kCount; ++i) saved_[i] = ::GetSysColor(kElements[i]);
        ::SetSysColors(kCount, kElements, kScheme);
    }
    ~HighContrastColours() { ::SetSysColors(kCount, kElements, saved_); }
    HighContrastColours(const HighContrastColours&) = delete;
    HighContrastColours& operator=(const HighContrastColours&) = delete;

    static constexpr COLORREF kGrayText = RGB(0, 255, 0);
    static constexpr COLORREF kHighlight = RGB(255, 255, 255);
    static constexpr COLORREF kShadow = RGB(128, 128, 128);

private:
    static constexpr int kCount = 5;
    static constexpr INT kElements[kCount] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_GRAYTEXT,
                                              COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    static constexpr COLORREF kScheme[kCount] = {RGB(0, 0, 0), RGB(255, 255, 255), kGrayText, kHighlight,
                                                 kShadow};
    COLORREF saved_[kCount] = {};
};

// How many pixels of each colour a disabled caption shows, inside the button's frame.
struct CaptionColours {
    int grayText = 0;
    int highlight = 0;
    int shadow = 0;
};

CaptionColours PaintDisabled(const TBitBtn& button, bool highContrast) {
    RECT rect{};
    ::GetClientRect(button.Handle(), &rect);
    const HDC screen = ::GetDC(nullptr);
    const unique_hdc dc(::CreateCompatibleDC(screen));
    const unique_hgdiobj bitmap(::CreateCompatibleBitmap(screen, rect.right, rect.bottom));
    ::ReleaseDC(nullptr, screen);
    const select_object selected(dc.get(), bitmap.get());
    button.Paint(dc.get(), rect, ODS_DISABLED, highContrast);
    CaptionColours seen;
    for (int y = 4; y < rect.bottom - 4; ++y) {
        for (int x = 4; x < rect.right - 4; ++x) {
            const COLORREF pixel = ::GetPixel(dc.get(), x, y);
            seen.grayText += pixel == HighContrastColours::kGrayText;
            seen.highlight += pixel == HighContrastColours::kHighlight;
            seen.shadow += pixel == HighContrastColours::kShadow;
        }
    }
    return seen;
}

// In high contrast an embossed caption shows in the scheme's own white and grey and looks enabled; the
// disabled-text colour tells it apart, as on the system's buttons.
TEST(WizardWidgetsTest, ADisabledCaptionTakesTheDisabledTextColourInHighContrast) {
    const HighContrastColours scheme;
    TForm form("QuonWidgetTestForm", 200, 60);
    auto& button = form.Add<TBitBtn>(form, Bounds(8, 8, 113, 25));
    button.SetText("Next");
    button.SetEnabled(false);

    const CaptionColours contrast = PaintDisabled(button, true);
    EXPECT_GT(contrast.grayText, 0);
    EXPECT_EQ(contrast.highlight, 0);
    EXPECT_EQ(contrast.shadow, 0);

    const CaptionColours embossed = PaintDisabled(button, false);
    EXPECT_EQ(embossed.grayText, 0);
    EXPECT_GT(embossed.highlight, 0);
    EXPECT_GT(embossed.shadow, 0);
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
