// The question asked before an older file replaces a newer installed one.
#pragma once
#include <string>

namespace quon::payload {

// Asks whether dest, installed in version installedVersion, may be replaced by the older newVersion, in the
// selected language module's words or else in the built-in English or Russian ones. Returns the button.
int AskReplaceOlder(const std::string& dest, const std::string& newVersion,
                    const std::string& installedVersion);

}  // namespace quon::payload
