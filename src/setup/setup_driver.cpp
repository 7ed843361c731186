#include "setup/setup_driver.h"

#include "setup/cp1251.h"
#include "setup/product_identity.h"
#include "setup/product_probe.h"
#include "setup/shared_state.h"

namespace quon::setup {

std::string PreviousInstallDir;
std::string LangFileList;
std::string OsDescription;

bool PrepareSetup() {
    SetProductIdentity();
    if (!ProductNotRunning()) RequestProductQuit();
    // The remaining steps (environment, destination folder, language modules, settings) are not built yet.
    return false;
}

void FinishSetup() {}

}  // namespace quon::setup
