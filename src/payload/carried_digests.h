// The check of a carried file against what the build recorded of it, and the box for a setup that fails it.
#pragma once
#include <string>

#include "platform/os/resources.h"

namespace quon::payload {

// Whether the bytes of the resource of this name and type are those that the build recorded for it. A file
// with no record (or a program without the table) is not vouched for, and so fails as well.
bool IsAsRecorded(const std::string& resName, const std::string& fileType,
                  const platform::ResourceView& bytes);

// The same check for the file written to dest; when it fails, a box names dest and says that the setup is
// damaged and should be obtained again.
bool RefusedAsDamaged(const std::string& resName, const std::string& fileType,
                      const platform::ResourceView& bytes, const std::string& dest);

}  // namespace quon::payload
