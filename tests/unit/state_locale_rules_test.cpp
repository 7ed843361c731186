// Which user locales get the Russian built-in texts.
#include "state/locale_rules.h"

#include <gtest/gtest.h>

#include "common/case_names.h"

namespace quon::state {
namespace {

struct LocaleCase {
    unsigned lcid;
    bool russian;
};

class CyrillicUiLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(CyrillicUiLocale, WholeIdentifierDecides) {
    EXPECT_EQ(IsCyrillicUiLocale(GetParam().lcid), GetParam().russian) << std::hex << GetParam().lcid;
}

INSTANTIATE_TEST_SUITE_P(Table, CyrillicUiLocale,
                         ::testing::Values(LocaleCase{0x0402, true}, LocaleCase{0x0419, true},
                                           LocaleCase{0x0422, true}, LocaleCase{0x0423, true},
                                           LocaleCase{0x043F, true}, LocaleCase{0x0444, true},
                                           LocaleCase{0x0819, true}, LocaleCase{0x0C1A, false},
                                           LocaleCase{0x0450, false}, LocaleCase{0x0409, false},
                                           LocaleCase{0x0019, false}, LocaleCase{0x1419, false}),
                         [](const auto& info) { return "Lcid" + quon::test::HexName(info.param.lcid); });

}  // namespace
}  // namespace quon::state
