// Which user locales get the Russian built-in texts: the whole locale identifier is compared.
#pragma once
#include <cstdint>

namespace quon::state {

bool IsCyrillicUiLocale(std::uint32_t lcid);

}  // namespace quon::state
