# Shared build settings of both trees.

option(QUON_SANITIZE "Native tree: build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(QUON_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "The Wine prefix of this build tree's tests")

function(quon_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

if(WIN32)
    add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX STRICT _WIN32_WINNT=0x0601 WINVER=0x0601
                            _WIN32_IE=0x0700)
    # Small, static, no mingw DLLs on a clean Windows.
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections)
    # Reproducible output: the same sources give the same bytes whatever the folders, the time or the locale.
    # No absolute path of the source or build tree reaches a binary (__FILE__, debug information), and the
    # PE time stamp is fixed at zero, in the setup and in the stand-in programs it carries.
    add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
    add_link_options(-Wl,--no-insert-timestamp)
    # The setup's libraries carry link-time-optimisation code as well (src/app/CMakeLists.txt); every other
    # program links their ordinary code.
    add_link_options(-fno-lto)
else()
    option(QUON_FUZZ "Native tree with clang: build the fuzz targets with libFuzzer" OFF)
    if(QUON_FUZZ)
        add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
    if(QUON_SANITIZE)
        add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()

# A small native program built with the host compiler, also inside the cross tree (module checker,
# sound-bank generator). HEADERS are the headers of its own that it includes, so that a change to one
# rebuilds it. The result path is returned in ${name}_HOST_EXE.
function(quon_host_tool name)
    cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS" ${ARGN})
    if(NOT WIN32)
        add_executable(${name} ${ARG_SOURCES} ${ARG_HEADERS})
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
        set(${name}_HOST_EXE $<TARGET_FILE:${name}> PARENT_SCOPE)
        set(${name}_HOST_TARGET ${name} PARENT_SCOPE)
        return()
    endif()
    find_program(QUON_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    set(out ${CMAKE_BINARY_DIR}/host/${name})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
        COMMAND ${QUON_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -I${CMAKE_SOURCE_DIR}/src ${ARG_SOURCES} -o ${out}
        DEPENDS ${ARG_SOURCES} ${ARG_HEADERS}
        COMMENT "Building host tool ${name}"
        VERBATIM)
    add_custom_target(${name}_host DEPENDS ${out})
    set(${name}_HOST_EXE ${out} PARENT_SCOPE)
    set(${name}_HOST_TARGET ${name}_host PARENT_SCOPE)
endfunction()

# A delay-load import library for a DLL that is not a Windows KnownDLL, from cmake/delayload/NAME.def.
# Programs link quon_delay_NAME instead of NAME, so the loader does not resolve the DLL at start-up; the
# first call loads it through the (restricted) DLL search. Target: quon_delay_NAME.
function(quon_delayload_library name)
    set(def ${CMAKE_SOURCE_DIR}/cmake/delayload/${name}.def)
    set(lib ${CMAKE_BINARY_DIR}/delayload/lib${name}_delay.a)
    find_program(QUON_DLLTOOL NAMES i686-w64-mingw32-dlltool REQUIRED)
    add_custom_command(OUTPUT ${lib}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/delayload
        COMMAND ${QUON_DLLTOOL} -d ${def} -y ${lib} -k
        DEPENDS ${def}
        COMMENT "Delay-load import library for ${name}.dll"
        VERBATIM)
    add_custom_target(quon_delay_${name}_lib DEPENDS ${lib})
    add_library(quon_delay_${name} INTERFACE)
    add_dependencies(quon_delay_${name} quon_delay_${name}_lib)
    target_link_libraries(quon_delay_${name} INTERFACE ${lib})
endfunction()
