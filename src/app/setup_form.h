// The setup wizard: the licence page, then the options page; its results are read by the driver.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/button_controls.h"
#include "platform/ui/containers.h"
#include "platform/ui/edit_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"

namespace quon::app {

extern bool InstallConfirmed;
extern bool MakeDesktopShortcut;
extern bool RunAfterInstall;

// The wizard's form, of window class "TSetupForm", made in two steps (MakeSetupWizard takes both): the form
// without its texts (the windows, fonts and pictures, which need no module), then CreateTexts, which takes
// them from the selected language module (lang::LoadLanguage).
class TSetupForm : public platform::TForm {
public:
    TSetupForm();
    void CreateTexts() { FormCreate(); }

    // The controls, in creation order: a later one lies above an earlier one.
    platform::TLabel& TitleLabel;
    platform::TImage& BrandImage;
    platform::TLabel& PreLicenceLabel;
    platform::TMemo& LicenceMemo;
    platform::TCheckBox& LicenceCheckBox;
    platform::TPanel& BottomPanel;
    platform::TBitBtn& CancelBitBtn;
    platform::TBitBtn& NextBitBtn;
    platform::TGroupBox& AdvancedGroupBox;
    platform::TCheckBox& DesktopIconCheckBox;
    platform::TCheckBox& RunCheckBox;
    platform::TLabeledEdit& PathLabeledEdit;
    platform::TBitBtn& PathBitBtn;

private:
    void FormCreate();
    void FormShow();
    void LicenceCheckBoxClick();
    void DesktopIconCheckBoxClick();
    void RunCheckBoxClick();
    void PathLabeledEditChange();
    void PathBitBtnClick();
    void NextBitBtnClick();
    void CancelBitBtnClick();
    // A check box is as wide as its caption in the form's font, plus room for the box.
    void SetCheckBoxCaption(platform::TCheckBox& checkBox, const std::string& caption);
    // After a box or a folder dialog that did not choose a folder, where the user corrects the folder: the
    // wizard active again, the folder field focused with its text selected.
    void ReturnToPathEdit();
};

// Starts what the wizard's windows need, the common controls' classes and COM (once; during a pause of the
// preparation, before PrepareSetupWizard); PrepareSetupWizard and MakeSetupWizard start it where it has not
// run.
void StartWizardServices();
// Makes the wizard's form, hidden and without its texts, ahead of RunSetupWizard (during a pause of the
// preparation); a failure leaves it for RunSetupWizard to make. DiscardSetupWizard destroys it unused.
void PrepareSetupWizard();
void DiscardSetupWizard();
// The wizard ready to run: the prepared form, or a new one, completed with its texts. Null when its windows
// could not be made, which is reported in a box.
std::unique_ptr<TSetupForm> MakeSetupWizard();
// Makes the wizard (MakeSetupWizard) and runs the message loop with it as the application's main form until
// it closes; without a wizard nothing is confirmed.
void RunSetupWizard();

}  // namespace quon::app
