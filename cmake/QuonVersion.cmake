# The product's version, read from the product identity that the setup itself uses, so that the version
# resource and the release's file names can never disagree with what the setup shows.
#
# quon_version_numbers(TEXT OUT_VAR): the four numeric fields of a version text such as "2.6.15f.132",
# each the leading digits of one dot-separated part ("15f" gives 15), as a list; a text that is not four
# such parts is a configure error.
function(quon_version_numbers text out_var)
    string(REPLACE "." ";" parts "${text}")
    list(LENGTH parts count)
    if(NOT count EQUAL 4)
        message(FATAL_ERROR "The product version \"${text}\" does not have four dot-separated parts")
    endif()
    set(numbers "")
    foreach(part IN LISTS parts)
        if(NOT part MATCHES "^([0-9]+)")
            message(FATAL_ERROR "The product version \"${text}\" has a part that does not begin with a digit: \"${part}\"")
        endif()
        # Leading zeros are dropped; a field of the version resource holds 16 bits.
        math(EXPR number "${CMAKE_MATCH_1}" OUTPUT_FORMAT DECIMAL)
        if(number GREATER 65535)
            message(FATAL_ERROR "The product version \"${text}\" has a number above 65535: ${number}")
        endif()
        list(APPEND numbers ${number})
    endforeach()
    set(${out_var} ${numbers} PARENT_SCOPE)
endfunction()

# quon_read_product_version(HEADER): sets QUON_VERSION_TEXT ("2.6.15f.132"), QUON_VERSION_NUMBERS
# (2;6;15;132) and QUON_VERSION_COMMAS (2,6,15,132) from kProgVersion in HEADER, and checks that
# kProgVersionMajor and kProgVersionMinor there agree with its first two numbers.
function(quon_read_product_version header)
    file(READ "${header}" identity)
    if(NOT identity MATCHES "kProgVersion = \"([^\"]*)\"")
        message(FATAL_ERROR "${header} defines no kProgVersion")
    endif()
    set(text "${CMAKE_MATCH_1}")
    quon_version_numbers("${text}" numbers)
    list(GET numbers 0 major)
    list(GET numbers 1 minor)
    foreach(field Major Minor)
        string(TOLOWER ${field} var)
        if(NOT identity MATCHES "kProgVersion${field} = ([0-9]+);")
            message(FATAL_ERROR "${header} defines no kProgVersion${field}")
        endif()
        if(NOT CMAKE_MATCH_1 EQUAL ${var})
            message(FATAL_ERROR "${header}: kProgVersion${field} is ${CMAKE_MATCH_1}, but kProgVersion \"${text}\" says ${${var}}")
        endif()
    endforeach()
    # A changed identity configures the tree again.
    set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
    list(JOIN numbers "," commas)
    set(QUON_VERSION_TEXT "${text}" PARENT_SCOPE)
    set(QUON_VERSION_NUMBERS "${numbers}" PARENT_SCOPE)
    set(QUON_VERSION_COMMAS "${commas}" PARENT_SCOPE)
endfunction()
