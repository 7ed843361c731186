// The widget layer under the wizard: what it must do whatever form is built on it.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/application.h"
#include "platform/button_controls.h"
#include "platform/containers.h"
#include "platform/form.h"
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

}  // namespace
}  // namespace quon::platform
