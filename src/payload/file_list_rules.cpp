#include "payload/file_list_rules.h"

#include <algorithm>

#include "lang/module_names.h"
#include "payload/version_compare.h"
#include "text/file_name.h"

namespace quon::payload {

using text::FileNamePart;

int CountListNames(std::string_view fileList) {
    return static_cast<int>(std::count(fileList.begin(), fileList.end(), ';'));
}

std::string_view FirstListEntry(std::string_view fileList) { return fileList.substr(0, fileList.find(';')); }

std::string_view RestOfList(std::string_view fileList) {
    const std::size_t end = fileList.find(';');
    return end == std::string_view::npos ? std::string_view{} : fileList.substr(end + 1);
}

std::string EntryStem(std::string_view entry) {
    const std::string_view name = FileNamePart(entry);
    return std::string(name.substr(0, name.rfind('.')));
}

std::string EntryType(std::string_view entry) {
    const std::string_view name = FileNamePart(entry);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string{} : std::string(name.substr(dot + 1));
}

std::string DestinationFor(std::string_view installDir, std::string_view entry, std::string_view fileType) {
    if (fileType == "lng") {
        std::string dest = std::string(installDir) + lang::kLanguageFolder + std::string(entry);
        // Only the file name is searched: a folder path holding "codes" changes nothing.
        const std::size_t nameStart = dest.size() - FileNamePart(dest).size();
        const std::size_t codes = dest.find("codes", nameStart);
        if (codes != std::string::npos) dest.insert(codes, "!");
        return dest;
    }
    if (entry.find('\\') == std::string_view::npos) return std::string(installDir) + std::string(entry);
    return std::string(entry);
}

std::string TemporaryName(std::string_view dest) { return std::string(dest) + "0"; }

std::size_t LongestPathUnderFolder(std::initializer_list<std::string_view> fileLists) {
    std::size_t longest = 0;
    for (std::string_view list : fileLists) {
        for (; !list.empty(); list = RestOfList(list)) {
            const std::string_view entry = FirstListEntry(list);
            if (entry.empty() || entry.find('\\') != std::string_view::npos) continue;
            longest = std::max(longest, TemporaryName(DestinationFor("", entry, EntryType(entry))).size());
        }
    }
    return longest;
}

VersionCarrier CarrierOf(std::string_view fileType) {
    if (fileType == "exe") return VersionCarrier::kExe;
    if (fileType == "pak") return VersionCarrier::kPak;
    if (fileType == "3bs") return VersionCarrier::kSoundBank;
    if (fileType == "cok") return VersionCarrier::kCok;
    if (fileType == "lng") return VersionCarrier::kLang;
    return VersionCarrier::kNone;
}

bool IsComparedLangName(std::string_view dest) { return !lang::IsCodeListName(dest); }

bool IsOlderExeVersion(std::string_view newVersion, std::string_view installedVersion) {
    return !installedVersion.empty() && installedVersion != newVersion &&
           IsOlderVersion(newVersion, installedVersion);
}

}  // namespace quon::payload
