// The wizard as assistive technology reads it: the names that MSAA gives its text fields.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "wizard_test_support.h"

namespace quon::app::test {
namespace {

class WizardAccessTest : public WizardFixture {};

// The name of a window's client object, as a screen reader asks for it.
std::string AccessibleName(HWND window) {
    IAccessible* object = nullptr;
    const HRESULT found = ::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                       IID_IAccessible, reinterpret_cast<void**>(&object));
    EXPECT_EQ(found, S_OK);
    if (FAILED(found) || !object) return {};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result;
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        result = platform::Utf8(name, static_cast<size_t>(::SysStringLen(name)));
        ::SysFreeString(name);
    }
    object->Release();
    return result;
}

TEST_F(WizardAccessTest, EachTextFieldIsNamedAfterItsLabel) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    EXPECT_EQ(AccessibleName(form.LicenceMemo.Handle()), form.PreLicenceLabel.Text());
    EXPECT_EQ(AccessibleName(form.LicenceMemo.Handle()).rfind("Quon End-User Licence Agreement:", 0), 0u);
    GoToOptionsPage(form);
    EXPECT_EQ(AccessibleName(form.PathLabeledEdit.Handle()), "Setup destination folder:");
}

// The licence label reaches one row into the licence text. Lying above the text now, it must leave that row
// as it was drawn: the text's sunken edge runs on under the label just as it does beside it.
TEST_F(WizardAccessTest, TheLicenceLabelLeavesTheTextItsSharedRow) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    RECT label{}, memo{};
    ::GetWindowRect(form.PreLicenceLabel.Handle(), &label);
    ::GetWindowRect(form.LicenceMemo.Handle(), &memo);
    ASSERT_EQ(label.bottom - 1, memo.top) << "the layout puts the two one row over each other";
    ASSERT_LT(memo.left + 20, label.left);
    const POINT besideLabel{memo.left + 20, memo.top};
    const POINT underLabel{(label.left + label.right) / 2, memo.top};
    const POINT inLabel{underLabel.x, memo.top - 1};
    const HDC screen = ::GetDC(nullptr);
    // The screen shows the wizard once the X server has drawn it, which a loaded machine may take a while
    // to do, the parts one after another: the wait ends once the row is drawn as it should be, or after 10 s.
    COLORREF beside = CLR_INVALID, face = CLR_INVALID, under = CLR_INVALID;
    for (int wait = 0; wait < 500 && (beside == face || under != beside); ++wait) {
        Pump();
        ::Sleep(20);
        beside = ::GetPixel(screen, besideLabel.x, besideLabel.y);
        face = ::GetPixel(screen, inLabel.x, inLabel.y);
        under = ::GetPixel(screen, underLabel.x, underLabel.y);
    }
    ::ReleaseDC(nullptr, screen);
    ASSERT_NE(beside, face) << "the edge beside the label is drawn, not in the face colour";
    EXPECT_EQ(under, beside);
}

}  // namespace
}  // namespace quon::app::test
