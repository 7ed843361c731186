# The language module check: a host tool run over the converted modules; an invalid module fails the build.
# Included from product/CMakeLists.txt after ${lang_outputs} is set; sets QUON_LANG_CHECK_STAMP.
set(lngcheck_sources
    ${CMAKE_CURRENT_LIST_DIR}/lngcheck.cpp
    ${CMAKE_SOURCE_DIR}/src/lang/module_check.cpp
    ${CMAKE_SOURCE_DIR}/src/lang/module_entries.cpp
    ${CMAKE_SOURCE_DIR}/src/lang/module_names.cpp
    ${CMAKE_SOURCE_DIR}/src/lang/module_text.cpp
    ${CMAKE_SOURCE_DIR}/src/lang/number_text.cpp)
quon_host_tool(lngcheck SOURCES ${lngcheck_sources})

set(QUON_LANG_CHECK_STAMP ${CMAKE_CURRENT_BINARY_DIR}/lngcheck.stamp)
add_custom_command(OUTPUT ${QUON_LANG_CHECK_STAMP}
    COMMAND ${lngcheck_HOST_EXE} ${QUON_LANG_CHECK_STAMP} ${lang_outputs}
    DEPENDS ${lang_outputs} ${lngcheck_HOST_TARGET} ${lngcheck_HOST_EXE}
    COMMENT "Checking the language modules"
    VERBATIM)
