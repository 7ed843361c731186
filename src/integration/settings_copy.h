// Seeding the default profile's settings key with the installing user's settings.
#pragma once

namespace quon::integration {

// True when values were copied; false when the user has no settings key. Raises to abort.
bool CopyUserSettings();

}  // namespace quon::integration
