// Which user locales get the Russian built-in texts: the whole locale identifier is compared.
#pragma once
#include <cstdint>

namespace quon::setup {

bool IsCyrillicUiLocale(std::uint32_t lcid);

}  // namespace quon::setup
