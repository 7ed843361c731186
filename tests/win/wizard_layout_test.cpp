// The wizard as it is built: its window, the places, fonts and texts of its controls, its first state.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wizard_test_support.h"

namespace quon::app::test {
namespace {

using platform::TControl;

// Checks the wizard's real windows against fixed expectations, mostly by asking Win32 through
// their handles rather than trusting the form object. The fixture first writes a scratch language
// module and loads it, and then each test makes its own MadeWizard, so the expected texts and
// character set are those of that module. Geometry, texts, fonts and the first state can be read
// from windows that were never shown; the tests of focus, cursor and drawn pixels call Show first.
// Drawing is judged by painting a control into a memory bitmap and noting which columns hold which
// colour.
class WizardLayoutTest : public WizardFixture {};

// GetWindowRect answers in screen coordinates, and mapping from HWND_DESKTOP turns them into the
// container's client coordinates. The RECT is passed as two POINTs, hence the count of 2. With the
// container's client origin at screen (100, 200), a control at screen (108, 264) comes out at (8,
// 64).
RECT ClientRectIn(HWND window, HWND container) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(HWND_DESKTOP, container, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// WM_GETFONT gives null for a control still using the system font. That is recorded as a failure
// and a zeroed LOGFONTA goes back, so the caller's comparisons run on defined values. The checks
// are EXPECTs because ASSERT macros need a function returning void.
LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    const auto handle = reinterpret_cast<HGDIOBJ>(::SendMessageA(window, WM_GETFONT, 0, 0));
    EXPECT_NE(handle, nullptr);
    if (handle) {
        EXPECT_EQ(::GetObjectA(handle, sizeof font, &font), static_cast<int>(sizeof font));
    }
    return font;
}

// The buffer starts zeroed, so a failed call yields an empty string; a class name longer than 63
// characters would come back cut.
std::string ClassOf(HWND window) {
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

TEST_F(WizardLayoutTest, TheFormIsACentredTopmostWindowOfClassTSetupFormWithOnlyACloseBox) {
    MadeWizard made;
    TSetupForm& form = made.form;
    const HWND window = form.Handle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ClassOf(window), "TSetupForm");
    // A null title matches any top-level window of the class, so another open window of class
    // TSetupForm could be found instead and fail this check.
    EXPECT_EQ(::FindWindowA("TSetupForm", nullptr), window);

    const LONG style = ::GetWindowLongA(window, GWL_STYLE);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together. Comparing with the whole mask
    // keeps a window with only one of them from passing.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // A class background may be a system colour index plus one in place of a brush handle, and
    // this is the form compared here.
    EXPECT_EQ(::GetClassLongPtrA(window, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));

    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_EQ(client.right, 553);
    EXPECT_EQ(client.bottom, 306);
    // Grows the wanted client area to the outer size using the window's own styles, without a
    // menu. The left and top edges turn negative, so the size has to be taken by subtraction: with
    // a frame of 3 pixels on each side, left is -3, right is 556 and the width is 559.
    RECT outer{0, 0, 553, 306};
    ::AdjustWindowRectEx(&outer, static_cast<DWORD>(style), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(window, GWL_EXSTYLE)));
    RECT placed{};
    ::GetWindowRect(window, &placed);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    EXPECT_EQ(placed.right - placed.left, width);
    EXPECT_EQ(placed.bottom - placed.top, height);
    // Centred on the whole primary screen, not on the work area beside the taskbar. The division
    // drops the half pixel: on a 1920-pixel screen a width of 559 gives (1920 - 559) / 2 = 680.
    EXPECT_EQ(placed.left, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(placed.top, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

// Measured in client coordinates of the container, not of the form.
struct Placement {
    const char* name;
    int left, top, width, height;
};

TEST_F(WizardLayoutTest, ControlsLieWhereTheLayoutPutsThemInTheirContainers) {
    MadeWizard made;
    TSetupForm& form = made.form;
    const HWND panel = form.BottomPanel.Handle();
    const HWND group = form.AdvancedGroupBox.Handle();
    // The control is held by reference, so the form must outlive the rows. The container serves
    // both as the expected parent and as the origin of the measurement.
    struct Row {
        Placement where;
        const TControl& control;
        HWND container;
    };
    // The rows fit together, so moving one usually means moving others. The group box spans 64 to
    // 64 + 201 = 265, where the bottom panel starts, and 265 + 41 reaches the client height of
    // 306. LicenceMemo and AdvancedGroupBox both start at 64 and overlap, which works because the
    // group box is hidden on the licence page.
    const std::vector<Row> rows = {
        {{"TitleLabel", 64, 0, 489, 17}, form.TitleLabel, form.Handle()},
        {{"BrandImage", 0, 0, 64, 64}, form.BrandImage, form.Handle()},
        {{"PreLicenceLabel", 64, 24, 489, 41}, form.PreLicenceLabel, form.Handle()},
        {{"LicenceMemo", 8, 64, 537, 148}, form.LicenceMemo, form.Handle()},
        {{"BottomPanel", 0, 265, 553, 41}, form.BottomPanel, form.Handle()},
        {{"CancelBitBtn", 8, 8, 113, 25}, form.CancelBitBtn, panel},
        {{"NextBitBtn", 432, 8, 113, 25}, form.NextBitBtn, panel},
        {{"AdvancedGroupBox", 0, 64, 553, 201}, form.AdvancedGroupBox, form.Handle()},
        {{"PathLabeledEdit", 8, 136, 481, 24}, form.PathLabeledEdit, group},
        {{"PathBitBtn", 496, 136, 49, 24}, form.PathBitBtn, group},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where.name);
        // A wrong parent ends the whole test, since coordinates measured in the wrong container
        // would mean nothing; a wrong edge only fails its own check and the loop goes on.
        ASSERT_EQ(::GetParent(row.control.Handle()), row.container);
        const RECT rect = ClientRectIn(row.control.Handle(), row.container);
        EXPECT_EQ(rect.left, row.where.left);
        EXPECT_EQ(rect.top, row.where.top);
        EXPECT_EQ(rect.right - rect.left, row.where.width);
        EXPECT_EQ(rect.bottom - rect.top, row.where.height);
    }
    // The check boxes take their widths from their captions (below); their places are fixed.
    const std::vector<Row> boxes = {
        {{"LicenceCheckBox", 8, 232, 0, 17}, form.LicenceCheckBox, form.Handle()},
        {{"DesktopIconCheckBox", 8, 32, 0, 17}, form.DesktopIconCheckBox, group},
        {{"RunCheckBox", 8, 64, 0, 17}, form.RunCheckBox, group},
    };
    // The zero widths in these rows are never compared.
    for (const Row& row : boxes) {
        SCOPED_TRACE(row.where.name);
        ASSERT_EQ(::GetParent(row.control.Handle()), row.container);
        const RECT rect = ClientRectIn(row.control.Handle(), row.container);
        EXPECT_EQ(rect.left, row.where.left);
        EXPECT_EQ(rect.top, row.where.top);
        EXPECT_EQ(rect.bottom - rect.top, row.where.height);
    }
    // The label of the path edit stands above it, on the same container.
    const HWND label = form.PathLabeledEdit.EditLabel().Handle();
    ASSERT_EQ(::GetParent(label), group);
    const RECT labelRect = ClientRectIn(label, group);
    EXPECT_EQ(labelRect.left, 8);
    // 136 is the top of the edit in the group box, so the label ends 3 pixels above it. Checking
    // the bottom edge leaves the label's height free to follow its font.
    EXPECT_EQ(labelRect.bottom, 136 - 3);
}

TEST_F(WizardLayoutTest, EveryTextComesFromTheSelectedModule) {
    // Has to be set before the wizard is made, because the path edit is expected to hold it from
    // the start. The module was already loaded in SetUp, so the new folder does not change which
    // texts are expected.
    InstallDir = "C:\\Program Files (x86)\\Quon\\";
    MadeWizard made;
    TSetupForm& form = made.form;
    EXPECT_EQ(WindowText(form.Handle()), "Quon");
    EXPECT_EQ(platform::Application().Title(), "Quon");
    // Two substitutions meet here. The %1 of ProgDescr0 becomes the version, and that result fills
    // %2 of the first PreLicence line, whose own %1 is the product with its version. The remaining
    // two lines of PreLicence go to PreLicenceLabel.
    EXPECT_EQ(form.TitleLabel.Text(),
              "Preparation for Quon 2.6.15f.132 setup: Forest ambient sounds, version 2.6.15f.132");
    EXPECT_EQ(form.PreLicenceLabel.Text(), "Quon End-User Licence Agreement:\r\nPlease read it through.");
    EXPECT_EQ(WindowText(form.LicenceMemo.Handle()),
              "1. The first clause.\r\n2. The second clause.\r\n3. The folder path must contain Quon.");
    EXPECT_EQ(WindowText(form.LicenceCheckBox.Handle()),
              "I confirm that the Licence is read fully and all its conditions are accepted.");
    EXPECT_EQ(WindowText(form.AdvancedGroupBox.Handle()), "Installation Options");
    // The QuonFolder entry has two lines in the module; only the first may appear here.
    EXPECT_EQ(WindowText(form.PathLabeledEdit.EditLabel().Handle()), "Setup destination folder:");
    EXPECT_EQ(WindowText(form.PathLabeledEdit.Handle()), "C:\\Program Files (x86)\\Quon\\");
    EXPECT_EQ(WindowText(form.DesktopIconCheckBox.Handle()),
              "create a shortcut to the program on my Desktop");
    EXPECT_EQ(WindowText(form.RunCheckBox.Handle()), "run the program after installation");
    EXPECT_EQ(WindowText(form.CancelBitBtn.Handle()), "Cancel");
    EXPECT_EQ(WindowText(form.NextBitBtn.Handle()), "Next");
    EXPECT_EQ(WindowText(form.PathBitBtn.Handle()), "...");

    // The hint of the path edit is the whole pathdemand entry, shown by the form's tooltip.
    ASSERT_NE(form.HintWindow(), nullptr);
    // Zeroed so that a tool the tooltip does not know leaves an empty string, which then fails the
    // comparison.
    char hint[512] = {};
    TTTOOLINFOA tool{};
    // The size of the structure without its last field, which common controls before version 6
    // accept too; they reject the full size.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = form.Handle();
    // The tooltip looks a tool up by the pair of hwnd and uId, so both must match what was
    // registered: the form as owner and the edit's window handle as the id.
    tool.uId = reinterpret_cast<UINT_PTR>(form.PathLabeledEdit.Handle());
    tool.lpszText = hint;
    ::SendMessageA(form.HintWindow(), TTM_GETTEXTA, sizeof hint, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(hint,
                 "The program's folder path string should contain \"Quon\" word!\r\nPlease correct it.");
}

TEST_F(WizardLayoutTest, FontsAreArial13WithTheModuleCharsetWhereTheTextsAre) {
    MadeWizard made;
    TSetupForm& form = made.form;
    struct Row {
        const char* name;
        HWND window;
        int charset;
        bool bold;
        bool italic;
    };
    // The module's character set, 238, differs from DEFAULT_CHARSET, so a control that missed the
    // module's setting shows up. The panel, the path edit and its browse button are expected to
    // keep the default.
    const std::vector<Row> rows = {
        {"form", form.Handle(), kModuleCharset, false, false},
        {"TitleLabel", form.TitleLabel.Handle(), kModuleCharset, true, false},
        {"PreLicenceLabel", form.PreLicenceLabel.Handle(), kModuleCharset, false, false},
        {"LicenceMemo", form.LicenceMemo.Handle(), kModuleCharset, false, true},
        {"LicenceCheckBox", form.LicenceCheckBox.Handle(), kModuleCharset, false, false},
        {"BottomPanel", form.BottomPanel.Handle(), DEFAULT_CHARSET, false, false},
        {"CancelBitBtn", form.CancelBitBtn.Handle(), kModuleCharset, false, false},
        {"NextBitBtn", form.NextBitBtn.Handle(), kModuleCharset, false, false},
        {"AdvancedGroupBox", form.AdvancedGroupBox.Handle(), kModuleCharset, false, false},
        {"DesktopIconCheckBox", form.DesktopIconCheckBox.Handle(), kModuleCharset, false, false},
        {"RunCheckBox", form.RunCheckBox.Handle(), kModuleCharset, false, false},
        {"label of PathLabeledEdit", form.PathLabeledEdit.EditLabel().Handle(), kModuleCharset, false, false},
        {"PathLabeledEdit", form.PathLabeledEdit.Handle(), DEFAULT_CHARSET, false, false},
        {"PathBitBtn", form.PathBitBtn.Handle(), DEFAULT_CHARSET, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LOGFONTA font = FontOf(row.window);
        // GetObject returns the description the font was created with, not the face GDI finally
        // picked, so this holds even where Arial is substituted.
        EXPECT_STREQ(font.lfFaceName, "Arial");
        // A negative height asks for a character height of 13 pixels; a positive one would mean
        // the cell height, which includes internal leading.
        EXPECT_EQ(font.lfHeight, -13);
        EXPECT_EQ(font.lfCharSet, row.charset);
        EXPECT_EQ(font.lfWeight >= FW_BOLD, row.bold);
        EXPECT_EQ(font.lfItalic != 0, row.italic);
    }
}

TEST_F(WizardLayoutTest, CheckBoxesAreAsWideAsTheirCaptionsInTheFormFontPlus24) {
    MadeWizard made;
    TSetupForm& form = made.form;
    LOGFONTA wanted{};
    // The same description the font test expects of the form, built separately so that the widths
    // are checked against an independent measurement.
    wanted.lfHeight = -13;
    wanted.lfCharSet = kModuleCharset;
    lstrcpyA(wanted.lfFaceName, "Arial");
    const HFONT font = ::CreateFontIndirectA(&wanted);
    const HDC dc = ::GetDC(nullptr);
    // Text is measured with the font selected into the DC. The previous one is put back before the
    // font is deleted, since a font must not be deleted while selected.
    const HGDIOBJ old = ::SelectObject(dc, font);
    for (const platform::TCheckBox* box :
         {&form.LicenceCheckBox, &form.DesktopIconCheckBox, &form.RunCheckBox}) {
        // WindowText returns UTF-8 while the measuring call below takes ANSI bytes. The two agree
        // only for ASCII, so the check box captions in the test module should stay ASCII.
        const std::string caption = WindowText(box->Handle());
        SCOPED_TRACE(caption);
        SIZE size{};
        ::GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        // Catches a failed measurement or an empty caption, which would otherwise reduce the check
        // below to a bare 24.
        EXPECT_GT(size.cx, 0);
        RECT rect{};
        ::GetWindowRect(box->Handle(), &rect);
        // A caption 200 pixels wide must give a box 224 pixels wide.
        EXPECT_EQ(rect.right - rect.left, size.cx + 24);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(font);
}

TEST_F(WizardLayoutTest, FirstStateIsTheLicencePageWithNextDisabled) {
    MadeWizard made;
    TSetupForm& form = made.form;
    // SetUp clears all three flags, so the two that are true below were set while the wizard was
    // being made.
    EXPECT_FALSE(InstallConfirmed);
    EXPECT_TRUE(MakeDesktopShortcut);
    EXPECT_TRUE(RunAfterInstall);
    EXPECT_FALSE(form.LicenceCheckBox.Checked());
    EXPECT_FALSE(form.NextBitBtn.Enabled());
    EXPECT_TRUE(form.CancelBitBtn.Enabled());
    EXPECT_FALSE(form.AdvancedGroupBox.Visible());
    EXPECT_FALSE(form.AdvancedGroupBox.Enabled());
    // The options start out ticked but disabled, so their defaults stand before the user can reach
    // them.
    for (const TControl* option : std::vector<const TControl*>{&form.DesktopIconCheckBox, &form.RunCheckBox,
                                                               &form.PathLabeledEdit, &form.PathBitBtn})
        EXPECT_FALSE(option->Enabled());
    EXPECT_TRUE(form.DesktopIconCheckBox.Checked());
    EXPECT_TRUE(form.RunCheckBox.Checked());
    EXPECT_TRUE(::GetWindowLongA(form.LicenceMemo.Handle(), GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(::GetWindowLongA(form.LicenceMemo.Handle(), GWL_STYLE) & WS_VSCROLL);

    // Shown: in front, with the focus in the licence text.
    form.Show();
    // Lets messages queued by showing the window run before the focus is read.
    Pump();
    // The foreground window is shared by the whole desktop, so this needs an interactive session
    // in which no other program comes to the front. GetFocus, by contrast, looks only at the
    // calling thread's windows.
    EXPECT_EQ(::GetForegroundWindow(), form.Handle());
    EXPECT_EQ(::GetFocus(), form.LicenceMemo.Handle());
}

TEST_F(WizardLayoutTest, TheHandCursorShowsOverTheClickableControlsOnly) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    // Loading a predefined cursor returns a shared handle, which is why comparing handles further
    // down is enough to recognise it.
    const HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND);
    struct Row {
        const char* name;
        HWND window;
        bool hand;
    };
    const std::vector<Row> rows = {
        {"LicenceCheckBox", form.LicenceCheckBox.Handle(), true},
        {"CancelBitBtn", form.CancelBitBtn.Handle(), true},
        {"NextBitBtn", form.NextBitBtn.Handle(), true},
        {"DesktopIconCheckBox", form.DesktopIconCheckBox.Handle(), true},
        {"RunCheckBox", form.RunCheckBox.Handle(), true},
        {"PathBitBtn", form.PathBitBtn.Handle(), true},
        {"LicenceMemo", form.LicenceMemo.Handle(), false},
        {"PathLabeledEdit", form.PathLabeledEdit.Handle(), false},
        {"TitleLabel", form.TitleLabel.Handle(), false},
    };
    // The cursor is reset to the arrow for each row; otherwise a hand left by one row would still
    // be there for the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
        // What the control's own window procedure asks its parents first, the mouse being over its client
        // area.
        const LRESULT taken =
            ::SendMessageA(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(row.window),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        // A nonzero answer stops further WM_SETCURSOR processing, so the form must claim the
        // message for clickable controls, or the control could set its own cursor over the hand.
        // For the others it must decline and leave the hand unset.
        EXPECT_EQ(taken != 0, row.hand);
        EXPECT_EQ(::GetCursor() == hand, row.hand);
    }
}

// The colour runs of a control as drawn: the columns where a colour occurs.
struct Columns {
    // -1 stands for a colour that was not found; the tests rely on it to tell a missing glyph from
    // one at column 0.
    int first = -1;
    int last = -1;
    // Render scans row by row, so x keeps starting again from 0 and both ends must be able to
    // widen. Adding 5, 3 and 9 leaves first at 3 and last at 9; gaps in between are not recorded.
    void Add(int x) {
        if (first < 0 || x < first) first = x;
        if (x > last) last = x;
    }
};

// Draws the control through its own painting into a bitmap and reads the columns of the glyph colour and of
// dark caption pixels.
void Render(HWND window, COLORREF glyphColour, Columns& glyph, Columns& text) {
    RECT rect{};
    ::GetClientRect(window, &rect);
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    // Made compatible with the screen, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and a bitmap matched to it would lose the colours searched for.
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, rect.right, rect.bottom);
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    for (int y = 0; y < rect.bottom; ++y) {
        for (int x = 0; x < rect.right; ++x) {
            const COLORREF pixel = ::GetPixel(dc, x, y);
            // The glyph colour must match exactly, so blended edge pixels do not count as glyph.
            // Caption pixels need all three channels below 80; neither glyph colour used here
            // qualifies, as the red has 156 in its red channel and the green 125 in its green one.
            if (pixel == glyphColour)
                glyph.Add(x);
            else if (GetRValue(pixel) < 80 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80)
                text.Add(x);
        }
    }
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
}

TEST_F(WizardLayoutTest, PicturesAreLoadedAndGlyphsStandBesideTheCaptions) {
    MadeWizard made;
    TSetupForm& form = made.form;
    ASSERT_FALSE(form.BrandImage.Picture().Empty()) << "the tests carry the pictures (wizard_test.rc)";
    EXPECT_EQ(form.BrandImage.Picture().Width(), 64);
    EXPECT_EQ(form.BrandImage.Picture().Height(), 64);
    EXPECT_NE(::SendMessageA(form.Handle(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(::SendMessageA(form.Handle(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(form.CancelBitBtn.Glyph().Width(), 36);  // two 18 x 18 states
    EXPECT_EQ(form.CancelBitBtn.Glyph().Height(), 18);
    EXPECT_EQ(form.NextBitBtn.Glyph().Width(), 16);
    EXPECT_EQ(form.NextBitBtn.Glyph().Height(), 16);
    form.Show();

    const COLORREF cancelRed = RGB(0x9C, 0x2B, 0x1F);
    const COLORREF nextGreen = RGB(0x2E, 0x7D, 0x32);
    // Each Render gets fresh Columns, because Add only ever widens a range and old columns would
    // carry over.
    Columns glyph, text;
    Render(form.CancelBitBtn.Handle(), cancelRed, glyph, text);
    // Without this check a glyph that was never drawn would keep last at -1 and pass the
    // comparison with the caption.
    ASSERT_GE(glyph.first, 0);
    ASSERT_GE(text.first, 0);
    EXPECT_LT(glyph.last, text.first) << "the Cancel glyph stands left of its caption";

    // Disabled, Next shows its glyph greyed: none of its colour.
    Columns disabledGlyph, disabledText;
    Render(form.NextBitBtn.Handle(), nextGreen, disabledGlyph, disabledText);
    EXPECT_LT(disabledGlyph.first, 0);

    // Confirming the licence is what enables Next, so the second rendering shows its glyph in
    // colour.
    Click(form.LicenceCheckBox);
    Columns nextGlyph, nextText;
    Render(form.NextBitBtn.Handle(), nextGreen, nextGlyph, nextText);
    ASSERT_GE(nextGlyph.first, 0);
    ASSERT_GE(nextText.first, 0);
    EXPECT_GT(nextGlyph.first, nextText.last) << "the Next glyph stands right of its caption";
    // Both ends are included, hence the + 1: 14 - 2 + 1 = 13.
    EXPECT_EQ(nextGlyph.last - nextGlyph.first + 1, 13);  // the arrow's columns 2..14 of the 16 x 16 glyph
}

// The product picture is the icon's 64-pixel frame, blended over the form: its opaque middle in the
// frame's own colour, the corners outside its disc in the form's colour.
TEST_F(WizardLayoutTest, TheProductPictureIsTheIconsFrameOverTheForm) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 64, 64);
    // The message below asks for PRF_CLIENT without PRF_ERASEBKGND, so the form colour expected in
    // the corners has to come from the picture control's own client painting.
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::SendMessageA(form.BrandImage.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // An exact match needs a fully opaque pixel here; any transparency would mix in the form's
    // colour.
    EXPECT_EQ(::GetPixel(dc, 32, 32), RGB(0x1D, 0x4B, 0x29));
    for (const POINT corner : {POINT{0, 0}, POINT{63, 0}, POINT{0, 63}, POINT{63, 63}})
        EXPECT_EQ(::GetPixel(dc, corner.x, corner.y), ::GetSysColor(COLOR_BTNFACE))
            << corner.x << "," << corner.y;
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace quon::app::test
