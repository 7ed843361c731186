// Version readers, one per file type; they close what they open so the file can be replaced at once.
#pragma once
#include <string>

#include "payload/file_list_rules.h"
#include "platform/os/handles.h"

namespace quon::payload {

int GetPakVersion(const std::string& fileName);
int GetCokVersion(const std::string& fileName);
int GetSoundBankVersion(const std::string& fileName);
int GetLangFileVersion(const std::string& fileName);  // shows a message when the module cannot be read
std::string GetExeFileVersion(const std::string& fileName);

// The readers' work on a file already open for reading, which stays open; fileName only names it in a
// message. The number of an integer carrier (pak, cok, 3bs, lng), and the "FileVersion" text of an
// executable.
int ReadIntegerVersion(VersionCarrier carrier, const platform::unique_file& file,
                       const std::string& fileName);
std::string ReadExeFileVersion(const platform::unique_file& file);

}  // namespace quon::payload
