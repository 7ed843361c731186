#include "lang/module_code_page.h"

#include <cstdint>

#include "lang/entry_names.h"
#include "lang/module_entries.h"
#include "lang/module_names.h"
#include "lang/number_text.h"
#include "text/ascii_case.h"
#include "text/file_name.h"

namespace quon::lang {
namespace {

struct ShippedModule {
    const char* fileName;
    unsigned codePage;
};

constexpr ShippedModule kShippedModules[] = {
#include "lang/shipped_code_pages.inc"
};

constexpr int kDefaultCharset = 1;
constexpr int kOemCharset = 255;

}  // namespace

std::optional<unsigned> ShippedModuleCodePage(std::string_view fileName) {
    const std::string_view name = text::FileNamePart(fileName);
    for (const ShippedModule& module : kShippedModules)
        if (text::EqualsIgnoringAsciiCase(name, module.fileName)) return module.codePage;
    return std::nullopt;
}

unsigned ModuleCodePage(std::string_view fileName, std::string_view moduleText,
                        const SystemCodePages& system) {
    if (const auto shipped = ShippedModuleCodePage(fileName)) return *shipped;
    const auto value = FindEntryValue(moduleText, entry::kLangCharSet);
    std::int32_t number = 0;
    if (!value || !TryParseNumber(*value, number)) return system.ansi;
    const int charset = number & 0xFF;
    if (charset == kDefaultCharset || charset == kOemCharset || !system.ofCharset) return system.ansi;
    return system.ofCharset(charset).value_or(system.ansi);
}

}  // namespace quon::lang
