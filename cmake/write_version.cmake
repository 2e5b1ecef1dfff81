# SPDX-License-Identifier: GPL-3.0-or-later
# Writes quillon_version.h with the project's version and the git description of the checkout.
# Run at every build, and the header rewritten only when its text changes, so a new commit shows
# in --version without recompiling anything else.
execute_process(COMMAND git describe --always --dirty --tags
                WORKING_DIRECTORY "${SOURCE_DIR}"
                OUTPUT_VARIABLE describe OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  set(describe "")
endif()
set(text "#pragma once\n#define QUILLON_VERSION \"${VERSION}\"\n#define QUILLON_GIT_DESCRIBE \"${describe}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
