// The program's own resources, found by name and type.
#pragma once
#include <string>
#include <vector>

namespace quon::platform {

// A copy of the whole resource in bytes, whose memory is reused when it is large enough; false when the
// program has no such resource.
bool LoadResourceBytes(const std::string& name, const std::string& type, std::vector<char>& bytes);

}  // namespace quon::platform
