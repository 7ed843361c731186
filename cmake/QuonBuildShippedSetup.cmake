# cmake -P script run by the quon-setup target of a test tree (cmake/QuonShippedSetup.cmake): configures
# the shipped setup's tree when it is new or its settings changed, builds quon-setup.exe there, checks
# that it imports nothing Windows XP SP3 lacks, and puts it at RESULT. On any failure RESULT is removed,
# so that no setup of an earlier build passes for this one.
# Inputs: SOURCE_DIR, TREE, SETTINGS_FILE (one -D setting a line), RESULT, DEF_FILES (delay-load lists).

function(fail message)
    file(REMOVE ${RESULT})
    message(FATAL_ERROR "${message}")
endfunction()

file(STRINGS ${SETTINGS_FILE} settings)
set(applied ${TREE}/quon-settings.applied)
set(previous "")
if(EXISTS ${applied})
    file(READ ${applied} previous)
endif()
file(READ ${SETTINGS_FILE} current)
if(NOT EXISTS ${TREE}/build.ninja OR NOT previous STREQUAL current)
    file(REMOVE ${applied})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${TREE} -G Ninja
                            --toolchain ${SOURCE_DIR}/cmake/mingw-i686-win32.cmake ${settings}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        fail("the shipped setup's tree ${TREE} did not configure")
    endif()
    file(WRITE ${applied} "${current}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} --target quon-setup RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    fail("the shipped setup did not build in ${TREE}")
endif()

set(check_args "")
foreach(def IN LISTS DEF_FILES)
    list(APPEND check_args --def ${def})
endforeach()
execute_process(COMMAND ${SOURCE_DIR}/script/check-xp-imports ${TREE}/quon-setup.exe ${check_args}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    fail("${TREE}/quon-setup.exe imports what Windows XP SP3 lacks")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TREE}/quon-setup.exe ${RESULT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    fail("could not copy the shipped setup to ${RESULT}")
endif()
