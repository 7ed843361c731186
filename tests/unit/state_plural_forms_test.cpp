// The Russian form of a count, as a grammar gives it: the last two digits decide.
#include <gtest/gtest.h>

#include "state/plural_forms.h"

namespace quon::state {
namespace {

TEST(RussianPluralOf, TakesTheFormOfTheLastDigitsExceptElevenToFourteen) {
    struct Case {
        long long count;
        RussianPlural form;
    };
    const Case cases[] = {
        {1, RussianPlural::kOne},    {21, RussianPlural::kOne},   {101, RussianPlural::kOne},
        {2, RussianPlural::kFew},    {4, RussianPlural::kFew},    {23, RussianPlural::kFew},
        {0, RussianPlural::kMany},   {5, RussianPlural::kMany},   {11, RussianPlural::kMany},
        {12, RussianPlural::kMany},  {14, RussianPlural::kMany},  {20, RussianPlural::kMany},
        {111, RussianPlural::kMany}, {112, RussianPlural::kMany}, {1000, RussianPlural::kMany},
    };
    for (const Case& c : cases) EXPECT_EQ(RussianPluralOf(c.count), c.form) << c.count;
}

}  // namespace
}  // namespace quon::state
