# Executables that the installation tests put in place of installed files: one without a version resource
# that keeps running until it is ended, and one whose version resource has two translations.
add_executable(payload_sleeper WIN32 ${CMAKE_CURRENT_LIST_DIR}/payload/payload_probe.cpp)
add_executable(payload_two_translations WIN32 ${CMAKE_CURRENT_LIST_DIR}/payload/payload_probe.cpp
                                              ${CMAKE_CURRENT_LIST_DIR}/payload/two_translations.rc)
foreach(probe payload_sleeper payload_two_translations)
    target_compile_options(${probe} PRIVATE -Os)
    target_link_options(${probe} PRIVATE -s)
    quon_warnings(${probe})
endforeach()

add_dependencies(win_tests payload_sleeper payload_two_translations)
target_compile_definitions(win_tests PRIVATE
    QUON_PAYLOAD_SLEEPER="$<TARGET_FILE:payload_sleeper>"
    QUON_PAYLOAD_TWO_TRANSLATIONS="$<TARGET_FILE:payload_two_translations>")
# The test resources take in fixture files and staged stand-ins: a change to one rebuilds them.
get_filename_component(payload_tests_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(payload_fixture_dir ${payload_tests_dir}/payload_fixtures)
set_property(SOURCE ${payload_tests_dir}/payload_test.rc DIRECTORY ${payload_tests_dir}
    APPEND PROPERTY OBJECT_DEPENDS
    ${payload_fixture_dir}/ptbank.3bs ${payload_fixture_dir}/ptpak.pak ${payload_fixture_dir}/ptcok.cok
    ${payload_fixture_dir}/ptlang.lng ${payload_fixture_dir}/ptcodes.lng ${payload_fixture_dir}/ptnote.txt
    ${QUON_PAYLOAD_STAGE}/quon.exe ${QUON_PAYLOAD_STAGE}/uninstall.exe)
