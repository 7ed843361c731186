#include "app/setup_form.h"

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "integration/path_ops.h"
#include "integration/shell_services.h"
#include "integration/typed_folder.h"
#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "payload/held_places.h"
#include "payload/link_refusal.h"
#include "platform/os/errors.h"
#include "platform/os/launch_trace.h"
#include "platform/ui/application.h"
#include "platform/ui/window_class.h"
#include "state/product_identity.h"
#include "state/shared_state.h"

namespace quon::app {

// The top of the program works on the shared state throughout.
using namespace state;

bool InstallConfirmed = false;
bool MakeDesktopShortcut = false;
bool RunAfterInstall = false;

namespace {

using platform::TBitBtn;
using platform::TCheckBox;
using platform::TGroupBox;
using platform::TImage;
using platform::TLabel;
using platform::TLabeledEdit;
using platform::TMemo;
using platform::TPanel;

// The client area of the form as designed (561 x 340 outside, with a 4-pixel frame and a 26-pixel title bar):
// both pages end where the bottom panel begins, at 265.
constexpr int kClientWidth = 553;
constexpr int kClientHeight = 306;
constexpr int kBottomPanelHeight = 41;
constexpr int kCheckBoxRoom = 24;  // the box and the gap before the caption

// Resources of the program (res/pictures.rc); without them the form shows no pictures.
constexpr const char* kFormIcon = "QUON_ICON";
constexpr const char* kCancelGlyph = "CANCEL_GLYPH";
constexpr const char* kNextGlyph = "NEXT_GLYPH";

RECT Bounds(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

platform::TFont Styled(platform::TFont font, bool bold, bool italic) {
    font.bold = bold;
    font.italic = italic;
    return font;
}

}  // namespace

TSetupForm::TSetupForm()
    : TForm("TSetupForm", kClientWidth, kClientHeight),
      TitleLabel(Add<TLabel>(*this, Bounds(64, 0, 489, 17),
                             TLabel::Layout{.centred = true, .verticalCentre = true, .wordWrap = true})),
      BrandImage(Add<TImage>(*this, Bounds(0, 0, 64, 64))),
      PreLicenceLabel(Add<TLabel>(*this, Bounds(64, 24, 489, 41),
                                  TLabel::Layout{.centred = true, .verticalCentre = true, .wordWrap = true})),
      LicenceMemo(Add<TMemo>(*this, Bounds(8, 64, 537, 148), true)),
      LicenceCheckBox(Add<TCheckBox>(*this, Bounds(8, 232, 512, 17))),
      BottomPanel(Add<TPanel>(
          *this, Bounds(0, kClientHeight - kBottomPanelHeight, kClientWidth, kBottomPanelHeight))),
      CancelBitBtn(Add<TBitBtn>(BottomPanel, Bounds(8, 8, 113, 25))),
      NextBitBtn(Add<TBitBtn>(BottomPanel, Bounds(432, 8, 113, 25))),
      AdvancedGroupBox(Add<TGroupBox>(*this, Bounds(0, 64, 553, 201))),
      DesktopIconCheckBox(Add<TCheckBox>(AdvancedGroupBox, Bounds(8, 32, 540, 17))),
      RunCheckBox(Add<TCheckBox>(AdvancedGroupBox, Bounds(8, 64, 540, 17))),
      PathLabeledEdit(Add<TLabeledEdit>(AdvancedGroupBox, Bounds(8, 136, 481, 24))),
      PathBitBtn(Add<TBitBtn>(AdvancedGroupBox, Bounds(496, 136, 49, 24))) {
    platform::TraceLaunchStep("form_controls");
    CenterOnScreen();
    SetTopmost(true);
    SetIcon(kFormIcon);

    TitleLabel.SetFont(Styled(TitleLabel.Font(), true, false));
    // The product picture is the icon's largest frame, drawn over the form.
    BrandImage.LoadPicture(kFormIcon, 64);
    LicenceMemo.SetFont(Styled(LicenceMemo.Font(), false, true));
    LicenceMemo.SetTabOrder(0);
    LicenceCheckBox.SetChecked(false);
    LicenceCheckBox.SetHandCursor(true);
    LicenceCheckBox.SetTabOrder(1);
    LicenceCheckBox.OnClick = [this] { LicenceCheckBoxClick(); };

    BottomPanel.AlignBottom(kBottomPanelHeight);
    BottomPanel.SetTabOrder(2);
    CancelBitBtn.SetHandCursor(true);
    CancelBitBtn.LoadGlyph(kCancelGlyph, 2);
    CancelBitBtn.SetTabOrder(0);
    CancelBitBtn.OnClick = [this] { CancelBitBtnClick(); };
    SetCancelButton(&CancelBitBtn);
    SetDefaultButton(&CancelBitBtn);
    NextBitBtn.SetEnabled(false);
    NextBitBtn.SetHandCursor(true);
    NextBitBtn.LoadGlyph(kNextGlyph, 1);
    NextBitBtn.SetGlyphLayout(TBitBtn::GlyphLayout::kRight);
    NextBitBtn.SetTabOrder(1);
    NextBitBtn.OnClick = [this] { NextBitBtnClick(); };

    AdvancedGroupBox.SetVisible(false);
    AdvancedGroupBox.SetEnabled(false);
    AdvancedGroupBox.SetTabOrder(3);
    for (TCheckBox* option : {&DesktopIconCheckBox, &RunCheckBox}) {
        option->SetChecked(true);
        option->SetEnabled(false);
        option->SetHandCursor(true);
    }
    DesktopIconCheckBox.SetTabOrder(0);
    DesktopIconCheckBox.OnClick = [this] { DesktopIconCheckBoxClick(); };
    RunCheckBox.SetTabOrder(1);
    RunCheckBox.OnClick = [this] { RunCheckBoxClick(); };
    PathLabeledEdit.SetEnabled(false);
    PathLabeledEdit.SetTabOrder(2);
    PathLabeledEdit.OnChange = [this] { PathLabeledEditChange(); };
    PathBitBtn.SetText("...");
    PathBitBtn.SetEnabled(false);
    PathBitBtn.SetHandCursor(true);
    PathBitBtn.SetTabOrder(3);
    PathBitBtn.OnClick = [this] { PathBitBtnClick(); };

    // Screen readers name each text field after its label.
    PreLicenceLabel.Name(LicenceMemo);

    OnShow = [this] { FormShow(); };
    platform::TraceLaunchStep("form_fonts_pictures");
}

void TSetupForm::FormCreate() {
    using lang::LangFormat;
    using lang::LangString;
    using lang::LangText;
    using lang::LangTextFormat;

    InstallConfirmed = false;
    DesktopIconCheckBoxClick();
    RunCheckBoxClick();

    // The module's character set: on the form's font, then on the fonts of the controls that show its texts.
    // The panel and the image show none; inside the panel and the group box the controls get it themselves.
    const int charset = lang::LangCharset;
    SetFontCharset(charset);
    const std::initializer_list<platform::TControl*> showingTexts = {
        &TitleLabel,          &PreLicenceLabel,  &LicenceMemo,
        &LicenceCheckBox,     &AdvancedGroupBox, &PathLabeledEdit.EditLabel(),
        &DesktopIconCheckBox, &RunCheckBox,      &CancelBitBtn,
        &NextBitBtn};
    for (platform::TControl* control : showingTexts) control->SetFontCharset(charset);

    SetText(LangString(lang::entry::kProgName));
    platform::Application().SetTitle(Text());
    TitleLabel.SetText(LangFormat(lang::entry::kPreLicence,
                                  {LangString(lang::entry::kProgName) + " " + ProgVersion,
                                   LangTextFormat(lang::entry::kProgDescr0, {ProgVersion}, false)}));
    PreLicenceLabel.SetText(LangText(lang::entry::kPreLicence, true));
    LicenceMemo.SetText(LangText(lang::entry::kLicenceText, false));
    SetCheckBoxCaption(LicenceCheckBox, LangString(lang::entry::kPostLicence));
    AdvancedGroupBox.SetText(LangString(lang::entry::kInstallOptions));
    PathLabeledEdit.SetLabelText(LangString(lang::entry::kQuonFolder));
    SetHint(PathLabeledEdit, LangText(lang::entry::kPathDemand, false));
    PathLabeledEdit.SetText(InstallDir);  // runs PathLabeledEditChange
    SetCheckBoxCaption(DesktopIconCheckBox, LangString(lang::entry::kDesktopShortcut));
    SetCheckBoxCaption(RunCheckBox, LangString(lang::entry::kRunAfterInstall));
    CancelBitBtn.SetText(LangString(lang::entry::kCancel));
    NextBitBtn.SetText(LangString(lang::entry::kNext));

    SetActiveControl(&LicenceMemo);
}

void TSetupForm::SetCheckBoxCaption(TCheckBox& checkBox, const std::string& caption) {
    checkBox.SetText(caption);
    checkBox.SetWidth(platform::TextWidth(Font(), caption) + kCheckBoxRoom);
}

void TSetupForm::FormShow() { platform::BringToForeground(platform::FindTopLevelWindow("TSetupForm")); }

void TSetupForm::LicenceCheckBoxClick() {
    const bool confirmed = LicenceCheckBox.Checked();
    AdvancedGroupBox.SetEnabled(confirmed);
    PathLabeledEdit.SetEnabled(confirmed);
    PathBitBtn.SetEnabled(confirmed);
    DesktopIconCheckBox.SetEnabled(confirmed);
    RunCheckBox.SetEnabled(confirmed);
    NextBitBtn.SetEnabled(confirmed);
}

void TSetupForm::DesktopIconCheckBoxClick() { MakeDesktopShortcut = DesktopIconCheckBox.Checked(); }

void TSetupForm::RunCheckBoxClick() { RunAfterInstall = RunCheckBox.Checked(); }

void TSetupForm::PathLabeledEditChange() {
    InstallDir = PathLabeledEdit.Text();
    integration::AddBackslash(InstallDir);
}

void TSetupForm::PathBitBtnClick() {
    // Hidden, the wizard still owns the dialog, which opens centred where the wizard was.
    Hide();
    const bool chosen =
        integration::BrowseForFolder(Handle(), lang::LangText(lang::entry::kQuonFolder, false), InstallDir);
    if (chosen) {
        integration::AddBackslash(InstallDir);
        PathLabeledEdit.SetText(InstallDir);
    }
    Show();
    if (!chosen) ReturnToPathEdit();
}

void TSetupForm::NextBitBtnClick() {
    if (!AdvancedGroupBox.Visible()) {
        // To the options page; the licence controls stay where they are, under the group box, and so they
        // leave the tab order, which would otherwise lead the focus to controls nobody sees.
        PreLicenceLabel.SetVisible(false);
        TitleLabel.SetHeight(TitleLabel.Height() + PreLicenceLabel.Height());
        AdvancedGroupBox.SetVisible(true);
        LicenceMemo.SetTabStop(false);
        LicenceCheckBox.SetTabStop(false);
        return;
    }
    InstallDir = PathLabeledEdit.Text();
    integration::ResolveFolder(InstallDir);
    if (integration::BreaksPathRule(InstallDir)) {
        lang::ShowLangWarning(lang::LangText(lang::entry::kPathDemand, false));
        ReturnToPathEdit();
        return;
    }
    // A name that is no folder ("NUL") is refused as such before the link test, which would take the device
    // it names for a link. The folder and every missing one above it are made each inside the one before as
    // that was checked, and the folder is held from here: nothing of it is made where a link leads.
    std::string where;
    const platform::FolderCheck check =
        integration::IsFolderName(InstallDir)
            ? payload::MakeInstallFolder(platform::FolderMaking::kEvery, where)
            : platform::FolderCheck::kFailed;
    if (check == platform::FolderCheck::kLeadsElsewhere) {
        payload::ShowLinkRefused(where, payload::RefusalBox::kWarning);
        ReturnToPathEdit();
        return;
    }
    if (check != platform::FolderCheck::kHeld) {
        lang::ShowLangWarning(lang::LangText(lang::entry::kBadFolder, false));
        ReturnToPathEdit();
        return;
    }
    InstallConfirmed = true;
    Close();
}

void TSetupForm::CancelBitBtnClick() { Close(); }

void TSetupForm::ReturnToPathEdit() {
    Activate();
    PathLabeledEdit.SetFocus();
    PathLabeledEdit.SelectAll();
}

namespace {

constinit std::unique_ptr<TSetupForm> PreparedWizard;

}  // namespace

void StartWizardServices() {
    platform::Application().InitializeControls();
    platform::Application().InitializeCom();
}

void PrepareSetupWizard() {
    try {
        StartWizardServices();
        PreparedWizard = std::make_unique<TSetupForm>();
    } catch (const platform::Error&) {  // RunSetupWizard makes it again, and reports what fails then
        PreparedWizard.reset();
    }
}

void DiscardSetupWizard() { PreparedWizard.reset(); }

std::unique_ptr<TSetupForm> MakeSetupWizard() {
    StartWizardServices();
    std::unique_ptr<TSetupForm> form = std::move(PreparedWizard);
    if (!form) form = std::make_unique<TSetupForm>();
    // Without its windows the wizard can ask nothing: that is said, and nothing is installed.
    if (!form->IsWhole()) {
        state::ShowError("Can't open the setup window.", "Не удаётся открыть окно установки.");
        return nullptr;
    }
    form->CreateTexts();
    platform::TraceLaunchStep("form_texts");
    return form;
}

void RunSetupWizard() {
    const std::unique_ptr<TSetupForm> form = MakeSetupWizard();
    if (form) platform::Application().Run(*form);
}

}  // namespace quon::app
