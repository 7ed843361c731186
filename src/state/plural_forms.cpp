/*
 * Picks the form from the last two digits.
 */
#include "state/plural_forms.h"

namespace quon::state {

RussianPlural RussianPluralOf(long long count) {
    const long long n = count < 0 ? -count : count;
    const long long lastTwo = n % 100, last = n % 10;
    // Tested before the last digit: 112 leaves 12 and is kMany, though its 2 alone means kFew.
    if (lastTwo >= 11 && lastTwo <= 14) return RussianPlural::kMany;
    if (last == 1) return RussianPlural::kOne;
    if (last >= 2 && last <= 4) return RussianPlural::kFew;
    return RussianPlural::kMany;
}

}  // namespace quon::state
