# Run as a script on every build: writes the version and the commit to FILE, if they have changed.

function(ask_git result)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
                    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\"" "\\\"" answer "${answer}")
    set(${result} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(HASH rev-parse --short HEAD)
ask_git(BRANCH branch --show-current)
file(CONFIGURE OUTPUT ${FILE} @ONLY CONTENT [[
{"_bundleVersion": "@VERSION@", "_commitHash": "@HASH@", "_commitBranch": "@BRANCH@"}
]])
