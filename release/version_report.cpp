// quon-version-report FILE...: for each payload file, the version that the setup reads from it when it
// compares it with an installed copy, by the same rules and readers; one line each:
// NAME, a tab, WHAT, a tab, VERSION. WHAT names the reader ("exe file version", "bank version",
// "LangVer", ...) or says that the setup compares no version for the file. VERSION is what the reader
// gives (empty or 0 when there is nothing to read); a language module the reader refuses gets the
// setup's own message in parentheses, which is what the setup would show. Always exit code 0.
#include <cstdio>
#include <string>

#include "payload/file_list_rules.h"
#include "payload/version_info.h"
#include "platform/os/ui_seam.h"

namespace {

using quon::payload::VersionCarrier;

void Report(const std::string& name, const char* what, const std::string& version) {
    std::printf("%s\t%s\t%s\n", name.c_str(), what, version.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quon::payload;
    // The readers' message boxes become text: the report runs with no one to answer them.
    std::string message;
    auto& ui = quon::platform::Ui();
    ui.messageBox = [&message](HWND, const std::string& text, const std::string&, UINT) {
        message = text;
        return IDOK;
    };
    ui.messageBoxEx = [&message](HWND, const std::string& text, const std::string&, UINT, WORD) {
        message = text;
        return IDOK;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const std::string type = EntryType(name);
        message.clear();
        switch (CarrierOf(type)) {
            case VersionCarrier::kExe:
                Report(name, "exe file version", GetExeFileVersion(name));
                break;
            case VersionCarrier::kPak:
                Report(name, "pak version", std::to_string(GetPakVersion(name)));
                break;
            case VersionCarrier::kSoundBank:
                Report(name, "bank version", std::to_string(GetSoundBankVersion(name)));
                break;
            case VersionCarrier::kCok:
                Report(name, "cok version", std::to_string(GetCokVersion(name)));
                break;
            case VersionCarrier::kLang:
                if (!IsComparedLangName(DestinationFor("", name, type))) {
                    Report(name, "never compared", "");
                    break;
                }
                {
                    const int version = GetLangFileVersion(name);
                    Report(name, "LangVer", message.empty() ? std::to_string(version) : "(" + message + ")");
                }
                break;
            case VersionCarrier::kNone:
                Report(name, "no version carrier", "");
                break;
        }
    }
    return 0;
}
