#include "lang/module_check.h"

#include <cstdint>
#include <map>

#include "lang/entry_names.h"
#include "lang/module_entries.h"
#include "lang/module_names.h"
#include "lang/module_text.h"
#include "lang/number_text.h"
#include "text/ascii_case.h"

namespace quon::lang {

namespace {

struct CodeOwner {
    std::string name;
    std::size_t line;
};

std::string At(const std::string& name, std::size_t line) { return name + ":" + std::to_string(line) + ": "; }

// A one-number entry: its first value line must be a number.
void CheckNumber(const ModuleSource& m, std::string_view key, ModuleCheckReport& report) {
    std::size_t pos = 0, keyLine = 0;
    if (!FindEntry(m.text, key, pos, &keyLine)) {
        report.errors.push_back(At(m.name, 1) + "error: [" + std::string(key) + "] is missing");
        return;
    }
    std::string value;
    if (!NextModuleLine(m.text, pos, value) || value.empty()) {
        report.errors.push_back(At(m.name, keyLine) + "error: [" + std::string(key) + "] has no value");
        return;
    }
    std::int32_t number = 0;
    if (!TryParseNumber(value, number))
        report.errors.push_back(At(m.name, keyLine + 1) + "error: [" + std::string(key) + "] value \"" +
                                value + "\" is not a number");
}

// Every line of [LangCode] must be a number that no other module lists.
void CheckCodes(const ModuleSource& m, std::map<std::int32_t, CodeOwner>& owners, ModuleCheckReport& report) {
    std::size_t pos = 0, keyLine = 0;
    if (!FindEntry(m.text, entry::kLangCode, pos, &keyLine)) {
        report.errors.push_back(At(m.name, 1) + "error: [LangCode] is missing");
        return;
    }
    std::string line;
    if (!NextModuleLine(m.text, pos, line) || line.empty()) {
        report.errors.push_back(At(m.name, keyLine) + "error: [LangCode] has no value");
        return;
    }
    std::size_t number = keyLine + 1;
    do {
        std::int32_t code = 0;
        if (!TryParseNumber(line, code)) {
            report.errors.push_back(At(m.name, number) + "error: [LangCode] line \"" + line +
                                    "\" is not a number");
        } else if (const auto [it, added] = owners.try_emplace(code, CodeOwner{m.name, number}); !added) {
            report.errors.push_back(At(m.name, number) + "error: [LangCode] " + std::to_string(code) +
                                    " is listed by " + it->second.name + ":" +
                                    std::to_string(it->second.line) + " too");
        }
        ++number;
    } while (NextModuleLine(m.text, pos, line) && !IsEmptyModuleLine(line));
}

// A key that occurs twice: the setup uses the first, so the second is dead text.
void NoteDuplicateKeys(const ModuleSource& m, ModuleCheckReport& report) {
    std::map<std::string, std::size_t> seen;
    std::size_t pos = 0, number = 0;
    std::string line;
    while (NextModuleLine(m.text, pos, line)) {
        ++number;
        if (line.empty() || line.front() != '[') continue;
        const std::size_t close = line.find(']');
        if (close == std::string::npos) continue;
        const std::string key = text::LowerAscii(std::string_view(line).substr(1, close - 1));
        const auto [it, added] = seen.try_emplace(key, number);
        if (!added)
            report.notes.push_back(At(m.name, number) + "note: [" + line.substr(1, close - 1) +
                                   "] occurs again; the entry at line " + std::to_string(it->second) +
                                   " is the one read");
    }
}

void NoteLacking(const ModuleSource& m, ModuleCheckReport& report) {
    std::string lacking;
    for (const std::string_view key : entry::kLookedUp) {
        if (FindEntryValue(m.text, key)) continue;
        if (!lacking.empty()) lacking += ", ";
        lacking += key;
    }
    if (lacking.empty()) return;
    if (IsFallbackModule(m.name))
        report.notes.push_back(m.name + ": warning: the fallback module lacks " + lacking +
                               "; a module without them shows an empty text");
    else
        report.notes.push_back(m.name + ": note: takes from its fallback module: " + lacking);
}

}  // namespace

ModuleCheckReport CheckModules(const std::vector<ModuleSource>& modules) {
    ModuleCheckReport report;
    std::map<std::int32_t, CodeOwner> owners;
    for (const ModuleSource& m : modules) {
        CheckNumber(m, entry::kLangVer, report);
        CheckNumber(m, entry::kLangCharSet, report);
        CheckCodes(m, owners, report);
        NoteDuplicateKeys(m, report);
        NoteLacking(m, report);
    }
    return report;
}

}  // namespace quon::lang
