// Which grammatical form a count takes in the two built-in languages. English: one or other. Russian has
// three: 1, 21, 31 ... (one); 2-4, 22-24 ... (few); 0, 5-20, 25-30 ... and every 11-14 (many).
#pragma once

namespace quon::state {

enum class RussianPlural { kOne, kFew, kMany };

RussianPlural RussianPluralOf(long long count);

}  // namespace quon::state
