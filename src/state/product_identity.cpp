/*
 * Fills the shared names from the build's constants, before ProductFile and OpenSettingsKey build
 * paths from them.
 */
#include "state/product_identity.h"
#include "state/shared_state.h"

namespace quon::state {

void SetProductIdentity() {
    ProgVersion = kProgVersion;
    ProgName = kProgName;
    ProgCaption = ProgName;
    ProgNameLocal = kProgNameLocal;
    ProgVersionMajor = kProgVersionMajor;
    ProgVersionMinor = kProgVersionMinor;
}

}  // namespace quon::state
