// The product's identity and the fixed lists, all fixed when the setup is built.
#pragma once

namespace quon::state {

inline constexpr const char* kProgVersion = "2.6.15f.132";
inline constexpr const char* kProgName = "Quon";
inline constexpr const char* kProgNameLocal = "Квон";
inline constexpr int kProgVersionMajor = 2;
inline constexpr int kProgVersionMinor = 6;

inline constexpr const char* kLangModuleList =
    "codes.lng;polish.lng;portugues_br.lng;ukrainian.lng;english.lng;japanese.lng;Simplified_Chinese.lng;"
    "italian.lng;spanish.lng;german.lng;russian.lng;belarussian.lng;bulgarian.lng;";
inline constexpr const char* kPayloadList =
    "uninstall.exe;sonell.exe;quon.exe;qnac.3bs;qncu.3bs;qnda.3bs;qndb.3bs;qndc.3bs;qndf.3bs;qnef.3bs;qnes.3bs;"
    "qnfw.3bs;qnmd.3bs;qnmn.3bs;qnna.3bs;qnnb.3bs;qnnw.3bs;qnra.3bs;qnrs.3bs;";
inline constexpr const char* kServerOnlyFile = "qnsrvc.exe;";

// The running product's marker and main window.
inline constexpr const char* kProductMappingName = "quon_memfile";
inline constexpr unsigned kProductMappingSize = 64;
inline constexpr const char* kProductWindowClass = "TQuonMainForm";
inline constexpr unsigned kProductQuitPauseMs = 512;

// Values removed from the default profile's settings key, in this order.
inline constexpr const char* kRemovedSettings[] = {
    "DeviceIndex", "AutoStart",   "AutoStartIndex", "BirdsActivity", "BirdsFlight", "Crickets", "BrookLevel",
    "BrookLevelN", "BrookSound", "BrookSoundN",    "FluteFreq",     "GuitarFreq",  "LangFile"};

}  // namespace quon::state
