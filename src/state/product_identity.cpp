#include "text/cp1251.h"
#include "state/product_identity.h"
#include "state/shared_state.h"

namespace quon::state {

void SetProductIdentity() {
    ProgVersion = kProgVersion;
    ProgName = kProgName;
    ProgCaption = ProgName;
    ProgNameLocal = text::Cp1251(kProgNameLocalUtf8);
    ProgVersionMajor = kProgVersionMajor;
    ProgVersionMinor = kProgVersionMinor;
}

}  // namespace quon::state
