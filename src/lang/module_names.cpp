#include "lang/module_names.h"

#include "text/ascii_case.h"
#include "text/file_name.h"

namespace quon::lang {

bool IsFallbackModule(std::string_view path) {
    const std::string_view name = text::FileNamePart(path);
    return text::EqualsIgnoringAsciiCase(name, kEnglishModule) ||
           text::EqualsIgnoringAsciiCase(name, kRussianModule);
}

bool IsCodeListName(std::string_view path) {
    return text::FileNamePart(path).find('!') != std::string_view::npos;
}

bool HasModuleExtension(std::string_view name) {
    constexpr std::string_view kExtension = ".lng";
    return name.size() > kExtension.size() &&
           text::EqualsIgnoringAsciiCase(name.substr(name.size() - kExtension.size()), kExtension);
}

bool IsCodeList(std::string_view path) {
    return IsCodeListName(path) || text::EqualsIgnoringAsciiCase(text::FileNamePart(path), "codes.lng");
}

}  // namespace quon::lang
