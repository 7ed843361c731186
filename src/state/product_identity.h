// The product's identity and the fixed lists, all fixed when the setup is built.
#pragma once

// The language module list, the payload list and the server-only addition (kLangModuleList, kPayloadList,
// kServerOnlyFile) are made by the build from product/payload.list.
#include "state/shipped_lists.h"

namespace quon::state {

inline constexpr const char* kProgVersion = "2.6.15f.132";
inline constexpr const char* kProgName = "Quon";
inline constexpr const char* kProgNameLocal = "Квон";
inline constexpr int kProgVersionMajor = 2;
inline constexpr int kProgVersionMinor = 6;

// The running product's marker and main window.
inline constexpr const char* kProductMappingName = "quon_memfile";
inline constexpr unsigned kProductMappingSize = 64;
inline constexpr const char* kProductWindowClass = "TQuonMainForm";
// After the quit request: the time the running product is given to act on it and end before the setup
// writes over its files; the setup does not wait for its process any further.
inline constexpr unsigned kProductQuitPauseMs = 512;
// Held by the setup that runs, named after the product; in the namespace of the whole machine (from XP on),
// so that a setup of another session or user counts too.
inline constexpr const char* kSetupRunningMutexName = "Global\\QuonSetupRunning";

// Values removed from the default profile's settings key, in this order.
inline constexpr const char* kRemovedSettings[] = {
    "DeviceIndex", "AutoStart",  "AutoStartIndex", "BirdsActivity", "BirdsFlight", "Crickets", "BrookLevel",
    "BrookLevelN", "BrookSound", "BrookSoundN",    "FluteFreq",     "GuitarFreq",  "LangFile"};

}  // namespace quon::state
