// The check of a carried file against what the build recorded of it, and the box for a setup that fails it.
#pragma once
#include <string>

#include "platform/os/resources.h"

namespace quon::payload {

// Whether the bytes of the resource of this name and type are those that the build recorded for it. A file
// with no record (or a program without the table) is not vouched for, and so fails as well.
bool IsAsRecorded(const std::string& resName, const std::string& fileType,
                  const platform::ResourceView& bytes);

// The box that names a file whose carried bytes are not as recorded: the setup is damaged and should be
// obtained again.
void ShowDamagedSetup(const std::string& dest);

}  // namespace quon::payload
