#include "lang/module_decoding.h"

#include "lang/module_code_page.h"
#include "platform/os/wide_text.h"

namespace quon::lang {

unsigned ModuleCodePageHere(std::string_view fileName, std::string_view moduleText) {
    const SystemCodePages system{platform::AnsiCodePage(), platform::CharsetCodePage};
    return ModuleCodePage(fileName, moduleText, system);
}

std::string DecodeModuleText(std::string_view bytes, unsigned codePage) {
    if (auto text = platform::DecodeCodePage(bytes, codePage)) return *text;
    if (auto text = platform::DecodeCodePage(bytes, platform::AnsiCodePage())) return *text;
    return std::string(bytes);  // as UTF-8: what is not valid becomes U+FFFD at the boundary
}

}  // namespace quon::lang
