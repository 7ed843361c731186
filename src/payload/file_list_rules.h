// The rules of the file list: names each followed by ";", a name's resource stem and type, where it is
// written, and which types carry a version.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quon::payload {

// The number of names: the count of ";" in the list.
int CountListNames(std::string_view fileList);
// The text before the first ";" (the whole list when there is none).
std::string_view FirstListEntry(std::string_view fileList);
// The list with its first name and that name's ";" removed.
std::string_view RestOfList(std::string_view fileList);

// The resource name of an entry: its file name without the extension.
std::string EntryStem(std::string_view entry);
// The resource type of an entry: its extension without the dot, as written; empty when it has none.
std::string EntryType(std::string_view entry);

// Where an entry is written. Language modules go into installDir + "language\", and a name that holds
// "codes" gets a "!" before its first "codes" (codes.lng becomes !codes.lng, which the language listing
// passes over). Other names go into installDir unless they already hold a "\".
std::string DestinationFor(std::string_view installDir, std::string_view entry, std::string_view fileType);

// The name under which new bytes are written while an installed file is still in place.
std::string TemporaryName(std::string_view dest);

// How much the longest path written for the names of fileLists adds to the folder it is written under: each
// name at its destination, under its temporary name. Names that hold a "\" are not under the folder.
std::size_t LongestPathUnderFolder(std::initializer_list<std::string_view> fileLists);

enum class VersionCarrier { kNone, kExe, kPak, kSoundBank, kCok, kLang };
// The version reader for a file type; types are compared exactly ("EXE" carries no version).
VersionCarrier CarrierOf(std::string_view fileType);
// A language module whose file name holds "!" (the reference list) is never compared.
bool IsComparedLangName(std::string_view dest);
// The rule for executables: the installed text is known, differs and is the higher version.
bool IsOlderExeVersion(std::string_view newVersion, std::string_view installedVersion);

}  // namespace quon::payload
