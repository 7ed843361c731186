# The shipped quon-setup.exe is built in a tree of its own with the win32 thread model
# (cmake/mingw-i686-win32.cmake), from the same sources and with the same options as this tree, whose posix
# model GoogleTest needs. This tree builds it there (target quon-setup, result ${QUON_SETUP_EXE}); the
# end-to-end and release tests, script/run and the benchmarks all take that exe, so they test what ships.
# The setup carries this tree's staged payload, so both trees install the same bytes.

option(QUON_SETUP_ONLY "A tree of the shipped setup: quon-setup.exe and what it carries, no tests" OFF)
set(QUON_SETUP_EXE ${CMAKE_BINARY_DIR}/quon-setup.exe CACHE INTERNAL "The setup that ships and that the tests drive")

function(quon_setup_in_its_own_tree)
    set(tree ${CMAKE_BINARY_DIR}/shipped-setup)
    # Every setting that changes the setup's bytes goes through; a change of one configures the tree again.
    set(settings
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DQUON_SETUP_ONLY=ON
        -DQUON_PAYLOAD_DIR=${QUON_PAYLOAD_STAGE}
        -DQUON_PRODUCT_WEB_ADDRESS=${QUON_PRODUCT_WEB_ADDRESS}
        -DQUON_DLL_DEFENCE=${QUON_DLL_DEFENCE}
        -DQUON_FAULT_INJECTION=${QUON_FAULT_INJECTION}
        -DQUON_LAUNCH_TRACE=${QUON_LAUNCH_TRACE}
        -DQUON_SIGN_PKCS12=${QUON_SIGN_PKCS12}
        -DQUON_SIGN_PASSWORD_FILE=${QUON_SIGN_PASSWORD_FILE}
        -DQUON_SIGN_TIMESTAMP_URL=${QUON_SIGN_TIMESTAMP_URL})
    string(REPLACE ";" "\n" settings_text "${settings}")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/shipped-setup.settings CONTENT "${settings_text}\n")
    set(def_files "")
    if(QUON_DLL_DEFENCE)
        file(GLOB def_files ${CMAKE_SOURCE_DIR}/cmake/delayload/*.def)
    endif()
    add_custom_target(quon-setup ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DTREE=${tree}
                -DSETTINGS_FILE=${CMAKE_BINARY_DIR}/shipped-setup.settings -DRESULT=${QUON_SETUP_EXE}
                "-DDEF_FILES=${def_files}" -P ${CMAKE_SOURCE_DIR}/cmake/QuonBuildShippedSetup.cmake
        BYPRODUCTS ${QUON_SETUP_EXE}
        COMMENT "Building the shipped quon-setup.exe (win32 thread model) in ${tree}"
        VERBATIM)
    add_dependencies(quon-setup payload)
endfunction()
