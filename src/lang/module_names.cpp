#include "lang/module_names.h"

#include "text/ascii_case.h"

namespace quon::lang {

std::string_view ModuleFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsFallbackModule(std::string_view path) {
    const std::string_view name = ModuleFileName(path);
    return text::EqualsIgnoringAsciiCase(name, kEnglishModule) || text::EqualsIgnoringAsciiCase(name, kRussianModule);
}

bool HasModuleExtension(std::string_view name) {
    constexpr std::string_view kExtension = ".lng";
    return name.size() > kExtension.size() &&
           text::EqualsIgnoringAsciiCase(name.substr(name.size() - kExtension.size()), kExtension);
}

bool IsCodeList(std::string_view path) {
    const std::string_view name = ModuleFileName(path);
    return text::EqualsIgnoringAsciiCase(name, "codes.lng") || name.find('!') != std::string_view::npos;
}

}  // namespace quon::lang
