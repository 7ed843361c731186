// Named file mappings, the marker by which a running program makes itself known to others.
#pragma once
#include <string>

namespace quon::platform {

// Creates a mapping of the name in the paging file and closes it again; true when one of that name existed.
bool NamedMappingExisted(const std::string& name, unsigned size);

}  // namespace quon::platform
