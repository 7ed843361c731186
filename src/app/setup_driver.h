// The driver: the preparation phase before the wizard and the finishing phase after it.
#pragma once
#include <optional>
#include <string>

#include "state/outcome.h"

namespace quon::app {

extern std::string PreviousInstallDir;
extern std::string LangFileList;
extern std::string OsDescription;

// kDone when the wizard may be shown.
state::Outcome PrepareSetup();
void FinishSetup();

// The boxes that end the finishing phase: the success in the selected module's words, or how many files
// could not be installed. The success's text is read first (nothing when the module could not be read for
// it, which has shown its message), before anything is installed.
std::optional<std::string> CompletionText();
void ShowCompletionBox(const std::string& text);
void ShowFailedFilesBox(int count);

}  // namespace quon::app
