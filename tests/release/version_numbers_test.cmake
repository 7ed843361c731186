# The numeric fields of the version resource from version texts: cmake -P version_numbers_test.cmake.
# With -DTEXT=... it only reads that one text (a child run, for the texts that must stop the configure).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuonVersion.cmake)
if(DEFINED TEXT)
    quon_version_numbers("${TEXT}" numbers)
    message("${numbers}")
    return()
endif()

set(failures 0)
# text | numbers
set(good_cases
    "2.6.15f.132|2,6,15,132"
    "1.0.0.0|1,0,0,0"
    "3.01.007b2.65535|3,1,7,65535")
foreach(case IN LISTS good_cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 text)
    list(GET case 1 expected)
    quon_version_numbers("${text}" numbers)
    list(JOIN numbers "," numbers)
    if(NOT numbers STREQUAL expected)
        message(SEND_ERROR "\"${text}\" gave ${numbers}, expected ${expected}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

# text | a word of the message
set(bad_cases
    "2.6.15|four"
    "2.6.15.1.9|four"
    "2.6.f15.1|digit"
    "2..15.1|digit"
    "2.6.65536.1|65535")
foreach(case IN LISTS bad_cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 text)
    list(GET case 1 word)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTEXT=${text} -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
    if(status EQUAL 0 OR NOT err MATCHES "${word}")
        message(SEND_ERROR "\"${text}\" was not refused with a message naming \"${word}\": ${err}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} version text cases failed")
endif()
