// Version readers, one per file type; they close what they open so the file can be replaced at once.
#pragma once
#include <string>

namespace quon::payload {

int GetPakVersion(const std::string& fileName);
int GetCokVersion(const std::string& fileName);
int GetSoundBankVersion(const std::string& fileName);
int GetLangFileVersion(const std::string& fileName);  // shows a message when the module cannot be read
std::string GetExeFileVersion(const std::string& fileName);

}  // namespace quon::payload
