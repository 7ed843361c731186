# Probes of the progress window and of the Windows edition description: each runs in a process of its own,
# so that a test sees a progress unit that has never run, or the Windows version Wine gives one program.
add_executable(progos_progress_probe ${CMAKE_CURRENT_LIST_DIR}/progos/progress_probe.cpp)
target_link_libraries(progos_progress_probe PRIVATE quon_win)
target_include_directories(progos_progress_probe PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
quon_warnings(progos_progress_probe)

add_executable(progos_osinfo_probe ${CMAKE_CURRENT_LIST_DIR}/progos/osinfo_probe.cpp)
target_link_libraries(progos_osinfo_probe PRIVATE quon_win)
quon_warnings(progos_osinfo_probe)

add_dependencies(win_tests progos_progress_probe progos_osinfo_probe)
target_compile_definitions(win_tests PRIVATE
    QUON_PROGRESS_PROBE="$<TARGET_FILE:progos_progress_probe>"
    QUON_OSINFO_PROBE="$<TARGET_FILE:progos_osinfo_probe>")
