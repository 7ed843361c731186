#include "state/locale_rules.h"

namespace quon::state {

bool IsCyrillicUiLocale(std::uint32_t lcid) {
    switch (lcid) {
        case 0x0402:  // Bulgarian (Bulgaria)
        case 0x0419:  // Russian (Russia)
        case 0x0422:  // Ukrainian (Ukraine)
        case 0x0423:  // Belarusian (Belarus)
        case 0x043F:  // Kazakh (Kazakhstan)
        case 0x0444:  // Tatar (Russia)
        case 0x0819:  // Russian (Moldova)
            return true;
        default:
            return false;
    }
}

}  // namespace quon::state
