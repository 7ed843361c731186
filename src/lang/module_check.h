// The build's check of the language modules that the setup carries: the numbers the setup reads must be
// numbers, no locale may be served by two modules, and the looked-up entries a module lacks are listed,
// since the setup then takes them from the fallback module.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quon::lang {

struct ModuleSource {
    std::string name;  // as the messages should name it (a path, usually)
    std::string text;  // the module's bytes, as shipped
};

struct ModuleCheckReport {
    std::vector<std::string> errors;  // "file:line: error: ..."; any error makes the module set invalid
    std::vector<std::string> notes;   // lacking entries and other facts that do not stop the build
    bool ok() const { return errors.empty(); }
};

ModuleCheckReport CheckModules(const std::vector<ModuleSource>& modules);

}  // namespace quon::lang
