/*
 * Copies the build's identity constants into the shared state, turning the local name from UTF-8
 * into code page 1251.
 */
#include "setup/cp1251.h"
#include "setup/product_identity.h"
#include "setup/setup_driver.h"
#include "setup/shared_state.h"

namespace quon::setup {

void SetProductIdentity() {
    ProgVersion = kProgVersion;
    ProgName = kProgName;
    ProgCaption = ProgName;
    ProgNameLocal = Cp1251(kProgNameLocalUtf8);
    ProgVersionMajor = kProgVersionMajor;
    ProgVersionMinor = kProgVersionMinor;
}

}  // namespace quon::setup
