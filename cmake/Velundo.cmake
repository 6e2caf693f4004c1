# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that let each subsystem folder add its own sources and tests.

# Logic sources (Qt Core only) of the calling folder.
function(velundo_logic)
  target_sources(velundo_core PRIVATE ${ARGN})
endfunction()

# Screen sources (widgets) of the calling folder.
function(velundo_screens)
  target_sources(velundo_ui PRIVATE ${ARGN})
endfunction()

# velundo-cli subcommand sources of the calling folder.
function(velundo_cli)
  target_sources(velundo_cli_commands PRIVATE ${ARGN})
endfunction()

# Every test executable, so that a build can make just the tests (the
# sanitizer build does).
add_custom_target(velundo_tests)

# A GoogleTest executable over the logic. The real embedded texts are installed
# before the tests run, so tests may check the generated data.
function(velundo_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE velundo_core velundo_embedded_texts
                        velundo_gtest_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS logic)
  add_dependencies(velundo_tests ${name})
endfunction()

# A Qt Test executable driving real widgets on the offscreen platform.
function(velundo_qtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE velundo_ui velundo_embedded_texts Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 240 LABELS screen
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  add_dependencies(velundo_tests ${name})
endfunction()

include(GoogleTest)
