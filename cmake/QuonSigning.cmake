# Authenticode signing of a linked program, only when a certificate is given:
#   -DQUON_SIGN_PKCS12=FILE -DQUON_SIGN_PASSWORD_FILE=FILE [-DQUON_SIGN_TIMESTAMP_URL=URL]
# Only the password file's name is kept in the cache and the build files, never the password.
set(QUON_SIGN_PKCS12 "" CACHE FILEPATH "PKCS#12 file with the code-signing certificate and key (empty: no signing)")
set(QUON_SIGN_PASSWORD_FILE "" CACHE FILEPATH "File holding the password of QUON_SIGN_PKCS12")
set(QUON_SIGN_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamp server for the signature (empty: no time stamp)")

# Whether the settings ask for signing (in OUT_VAR); settings that cannot sign stop the configure with a
# message naming what is missing.
function(quon_signing_wanted out_var)
    set(${out_var} OFF PARENT_SCOPE)
    if(NOT QUON_SIGN_PKCS12 AND NOT QUON_SIGN_PASSWORD_FILE)
        if(QUON_SIGN_TIMESTAMP_URL)
            message(FATAL_ERROR "QUON_SIGN_TIMESTAMP_URL is set, but there is nothing to sign with: "
                                "give QUON_SIGN_PKCS12 and QUON_SIGN_PASSWORD_FILE too")
        endif()
        return()
    endif()
    foreach(setting QUON_SIGN_PKCS12 QUON_SIGN_PASSWORD_FILE)
        if(NOT ${setting})
            message(FATAL_ERROR "Signing needs both QUON_SIGN_PKCS12 and QUON_SIGN_PASSWORD_FILE; ${setting} is not set")
        endif()
        if(NOT EXISTS "${${setting}}" OR IS_DIRECTORY "${${setting}}")
            message(FATAL_ERROR "${setting}: there is no file ${${setting}}")
        endif()
    endforeach()
    find_program(QUON_OSSLSIGNCODE osslsigncode)
    if(NOT QUON_OSSLSIGNCODE)
        message(FATAL_ERROR "Signing needs osslsigncode (script/bootstrap installs it)")
    endif()
    set(${out_var} ON PARENT_SCOPE)
endfunction()

# Signs TARGET after every link with SHA-256, with DESCRIPTION and URL as the signature's program name and
# address.
function(quon_sign_after_link target description url)
    quon_signing_wanted(signing)
    if(NOT signing)
        return()
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_SOURCE_DIR}/script/sign-exe $<TARGET_FILE:${target}> ${QUON_SIGN_PKCS12}
                ${QUON_SIGN_PASSWORD_FILE} ${description} ${url} ${QUON_SIGN_TIMESTAMP_URL}
        VERBATIM)
    # A new certificate or password signs again.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QUON_SIGN_PKCS12} ${QUON_SIGN_PASSWORD_FILE})
    message(STATUS "${target} is signed with ${QUON_SIGN_PKCS12}")
endfunction()
