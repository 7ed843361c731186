#include "integration/typed_folder.h"

#include "payload/install_files.h"
#include "platform/os/file_system.h"
#include "platform/os/wide_text.h"

namespace quon::integration {

void ResolveFolder(std::string& folder) { ResolveFolder(folder, platform::FullPath); }

bool IsFolderName(const std::string& folder) {
    return IsFolderName(folder, platform::Wide(folder).size(), payload::LongestInstalledSuffix());
}

}  // namespace quon::integration
