// The setup wizard: the licence page, then the options page; its results are read by the driver.
#pragma once

namespace quon::setup {

extern bool InstallConfirmed;
extern bool MakeDesktopShortcut;
extern bool RunAfterInstall;

// Creates the wizard as the application's main form and runs the message loop until the wizard closes.
void RunSetupWizard();

}  // namespace quon::setup
