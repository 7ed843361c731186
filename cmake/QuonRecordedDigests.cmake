# The table of recorded digests that a program carries beside its payload resources (payload/digest_table.h):
# made at build time, from the staged files themselves, by the host tool record_digests.
#   quon_record_digests(TABLE TARGET TYPE NAME FILE [TYPE NAME FILE ...])
# writes TABLE whenever one of the files changes; TARGET is a custom target that stands for it. The setup's
# checks find the table as the resource PAYLOAD of type DIGESTS (payload/carried_digests.cpp).
function(quon_record_digests table target)
    get_property(tool GLOBAL PROPERTY QUON_RECORD_DIGESTS_EXE)
    get_property(tool_target GLOBAL PROPERTY QUON_RECORD_DIGESTS_TARGET)
    if(NOT tool)
        # Built once, in the first directory that asks: its sources are the ones the setup checks with.
        quon_host_tool(record_digests SOURCES ${CMAKE_SOURCE_DIR}/res/record_digests.cpp
                       ${CMAKE_SOURCE_DIR}/src/payload/crc32.cpp ${CMAKE_SOURCE_DIR}/src/payload/digest_table.cpp)
        set(tool ${record_digests_HOST_EXE})
        set(tool_target ${record_digests_HOST_TARGET})
        set_property(GLOBAL PROPERTY QUON_RECORD_DIGESTS_EXE ${tool})
        set_property(GLOBAL PROPERTY QUON_RECORD_DIGESTS_TARGET ${tool_target})
    endif()
    set(files "")
    set(rest ${ARGN})
    while(rest)
        list(POP_FRONT rest type name file)
        list(APPEND files ${file})
    endwhile()
    add_custom_command(OUTPUT ${table}
        COMMAND ${tool} ${table} ${ARGN}
        DEPENDS ${files} ${tool} ${tool_target}
        COMMENT "Recording the digests of the carried files"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${table})
endfunction()
