// Checks the converted language modules before they are packed into the setup: every number that the setup
// reads must parse, no locale may be listed by two modules, and the looked-up entries each module lacks are
// listed (it takes them from its fallback module). Errors fail the build; the list of lacking entries does
// not. The translators' code list ("codes.lng", or any name with "!") is no module and is passed over. Usage:
// lngcheck STAMP MODULE...   (STAMP is written only when every module is valid)
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lang/module_check.h"
#include "lang/module_names.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lngcheck STAMP MODULE...\n");
        return 2;
    }
    std::vector<quon::lang::ModuleSource> modules;
    bool unreadable = false;
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        if (quon::lang::IsCodeList(path)) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: error: cannot read the module\n", path.c_str());
            unreadable = true;
            continue;
        }
        modules.push_back(
            {path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    const quon::lang::ModuleCheckReport report = quon::lang::CheckModules(modules);
    for (const std::string& note : report.notes) std::printf("%s\n", note.c_str());
    for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!report.ok() || unreadable) {
        std::fprintf(stderr, "lngcheck: the language modules are invalid\n");
        return 1;
    }
    std::ofstream stamp(argv[1], std::ios::binary | std::ios::trunc);
    stamp << modules.size() << " modules checked\n";
    return stamp ? 0 : 1;
}
