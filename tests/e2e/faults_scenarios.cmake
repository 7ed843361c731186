# Reliability and security scenarios: planted DLLs, faults (full drive, locked files, damaged modules,
# registry values of the wrong type, a setup killed while it installs) and limits (long paths, non-ASCII
# folders, many modules, very long lines). Included by tests/e2e/CMakeLists.txt after scenarios.cmake.

# Marker DLLs under the names of system DLLs that a setup in a download folder must not pick up.
set(QUON_FAULTS_MARKER_DIR ${CMAKE_CURRENT_BINARY_DIR}/faults_markers)
foreach(dll uxtheme propsys dwmapi)
    add_library(faults_marker_${dll} SHARED ${CMAKE_CURRENT_SOURCE_DIR}/faults/marker_dll.cpp)
    set_target_properties(faults_marker_${dll} PROPERTIES OUTPUT_NAME ${dll} PREFIX "" RUNTIME_OUTPUT_DIRECTORY
                                                          ${QUON_FAULTS_MARKER_DIR})
    target_link_options(faults_marker_${dll} PRIVATE -s)
    quon_warnings(faults_marker_${dll})
    add_dependencies(e2e_tests faults_marker_${dll})
endforeach()

# The same setup without the DLL defence, as a build with QUON_DLL_DEFENCE=OFF makes it: comctl32 and version
# imported at start-up and no restricted DLL search. The imports named here come before quon_win's delay-load
# libraries on the link line, so they are the ones that resolve.
add_executable(quon-setup-nodefence WIN32 ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${CMAKE_BINARY_DIR}/res/setup.rc)
set_target_properties(quon-setup-nodefence PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/nodefence
                                                      OUTPUT_NAME quon-setup)
target_link_libraries(quon-setup-nodefence PRIVATE quon_win comctl32 version)
target_compile_definitions(quon-setup-nodefence PRIVATE QUON_NO_DLL_DEFENCE)
target_compile_options(quon-setup-nodefence PRIVATE -Os $<$<COMPILE_LANGUAGE:RC>:-I${CMAKE_BINARY_DIR}>)
target_link_options(quon-setup-nodefence PRIVATE -s)
set_source_files_properties(${CMAKE_BINARY_DIR}/res/setup.rc PROPERTIES
    OBJECT_DEPENDS "${QUON_PAYLOAD_FILES};${QUON_PAYLOAD_DIGESTS};${QUON_MANIFEST}")
add_dependencies(quon-setup-nodefence payload payload_digests)
add_dependencies(e2e_tests quon-setup-nodefence)

# The defended setup as it runs on a Windows without SetDefaultDllDirectories (XP, Vista, Windows 7 before
# its 2011 update): the same sources, the DLL search restricted the other way.
add_executable(quon-setup-legacy-search WIN32 ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${CMAKE_BINARY_DIR}/res/setup.rc)
set_target_properties(quon-setup-legacy-search PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                      ${CMAKE_CURRENT_BINARY_DIR}/legacy-search OUTPUT_NAME quon-setup)
target_link_libraries(quon-setup-legacy-search PRIVATE quon_win)
target_compile_definitions(quon-setup-legacy-search PRIVATE QUON_TEST_WITHOUT_DEFAULT_DLL_DIRECTORIES)
target_compile_options(quon-setup-legacy-search PRIVATE -Os $<$<COMPILE_LANGUAGE:RC>:-I${CMAKE_BINARY_DIR}>)
target_link_options(quon-setup-legacy-search PRIVATE -s)
add_dependencies(quon-setup-legacy-search payload payload_digests)
add_dependencies(e2e_tests quon-setup-legacy-search)

# The limit scenarios and the steps the fault and limit scenarios share.
target_sources(e2e_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults/fault_support.cpp
                                 ${CMAKE_CURRENT_SOURCE_DIR}/faults/limits_e2e.cpp)
target_compile_definitions(e2e_tests PRIVATE QUON_FAULTS_MARKER_DIR="${QUON_FAULTS_MARKER_DIR}"
                                             QUON_SETUP_NODEFENCE_EXE="$<TARGET_FILE:quon-setup-nodefence>"
                                             QUON_SETUP_LEGACY_SEARCH_EXE="$<TARGET_FILE:quon-setup-legacy-search>")

# name, locale, gtest filter: run by the loop of CMakeLists.txt through run-scenario.
list(APPEND QUON_E2E_SCENARIOS
    PlantedDllsDefended en_US.UTF-8 Planted.DefendedSetupLoadsNoPlantedDll
    PlantedDllsUndefended en_US.UTF-8 Planted.UndefendedSetupLoadsAPlantedDll
    PlantedDllsWithoutDefaultDllDirectories en_US.UTF-8 Planted.SetupWithoutDefaultDllDirectoriesLoadsNoPlantedDll
    FaultLockedFiles en_US.UTF-8 Faults.ReadOnlyAndHeldOpenFilesKeepTheirBytes
    FaultDamagedModules en_US.UTF-8 Modules/DamagedModule.*
    FaultRegistryTypes en_US.UTF-8 Registry/WrongRegistryType.*
    LimitLongPaths en_US.UTF-8 Paths/LongDestination.*
    LimitCyrillicFolder ru_RU.UTF-8 Limits.CyrillicFolderInTheRussianCodePage
    LimitAccentedFolder de_DE.UTF-8 Limits.AccentedFolderInTheWesternCodePage
    LimitJapaneseFolder ja_JP.UTF-8 Limits.JapaneseFolder*
    LimitManyModules en_US.UTF-8 Limits.TwoHundredExtraModules
    LimitLongLines en_US.UTF-8 Lines/MegabyteLine.*
    LimitRepeatedInsertion en_US.UTF-8 Limits.AnInsertionRepeatedPastTheBoundOfATextIsCutAndTheInstallationCompletes
)

# Scenarios with a runner or a time limit of their own.
add_test(NAME e2e.FaultKilledWhileInstalling
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-scenario ${CMAKE_BINARY_DIR} FaultKilledWhileInstalling en_US.UTF-8
                 $<TARGET_FILE:e2e_tests> Faults.KilledAtRandomMomentsThenCompletedBySecondRun)
set_tests_properties(e2e.FaultKilledWhileInstalling PROPERTIES LABELS e2e TIMEOUT 1500)

add_test(NAME e2e.FaultSmallFullDrive
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/faults/run-on-small-drive ${CMAKE_BINARY_DIR} FaultSmallFullDrive
                 en_US.UTF-8 $<TARGET_FILE:e2e_tests> Faults.SmallFullDrive* 2m)
set_tests_properties(e2e.FaultSmallFullDrive PROPERTIES LABELS e2e TIMEOUT 600 SKIP_RETURN_CODE 77)

# The fault sweep's runner (script/faults), in the fault-injection build only.
if(QUON_FAULT_INJECTION)
    add_executable(fault-sweep ${CMAKE_CURRENT_SOURCE_DIR}/faults/sweep_main.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/faults/fault_support.cpp e2e_support.cpp)
    target_include_directories(fault-sweep PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(fault-sweep PRIVATE quon_pilot quon_core gtest advapi32 ole32 uuid shell32)
    target_compile_definitions(fault-sweep PRIVATE QUON_PAYLOAD_STAGE="${QUON_PAYLOAD_STAGE}"
                                                   QUON_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                   QUON_SETUP_EXE="${QUON_SETUP_EXE}")
    target_compile_options(fault-sweep PRIVATE -O1)
    quon_warnings(fault-sweep)
    add_dependencies(fault-sweep quon-setup)
endif()
