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

# What the build records of the test exe's own payload (payload_test.rc, integration_test.rc), as it records
# the setup's. PTDAMAGED is recorded as the bank it was made from, and PTUNRECORDED not at all.
set(payload_test_digests ${CMAKE_BINARY_DIR}/tests/win/test_payload.digests)
quon_record_digests(${payload_test_digests} payload_test_digests
    3BS PTBANK ${payload_fixture_dir}/ptbank.3bs
    PAK PTPAK ${payload_fixture_dir}/ptpak.pak
    COK PTCOK ${payload_fixture_dir}/ptcok.cok
    LNG PTLANG ${payload_fixture_dir}/ptlang.lng
    LNG PTCODES ${payload_fixture_dir}/ptcodes.lng
    TXT PTNOTE ${payload_fixture_dir}/ptnote.txt
    EXE PTQUON ${QUON_PAYLOAD_STAGE}/quon.exe
    EXE PTOLDEXE ${QUON_PAYLOAD_STAGE}/uninstall.exe
    DAT PTBLOB ${QUON_PAYLOAD_STAGE}/quon.exe
    3BS PTDAMAGED ${payload_fixture_dir}/ptbank.3bs
    TXT QIDEMO ${payload_fixture_dir}/qidemo.txt)
add_dependencies(payload_test_digests payload)
add_dependencies(win_tests payload_test_digests)
set_property(SOURCE ${payload_tests_dir}/payload_test.rc DIRECTORY ${payload_tests_dir}
    APPEND PROPERTY OBJECT_DEPENDS ${payload_fixture_dir}/ptdamaged.3bs ${payload_test_digests})
set_property(SOURCE ${payload_tests_dir}/integration_test.rc DIRECTORY ${payload_tests_dir}
    APPEND PROPERTY OBJECT_DEPENDS ${payload_fixture_dir}/qidemo.txt)
target_compile_options(win_tests PRIVATE $<$<COMPILE_LANGUAGE:RC>:-I${CMAKE_BINARY_DIR}/tests/win>)
