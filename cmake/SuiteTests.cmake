# Run after a test executable is linked: lists its tests and writes one CTest test per suite,
# so each suite shares one process. Most of a test process's time under the sanitizers is its
# start (the static tables and the sanitizers' own set-up) and the leak scan at exit; paid once
# per suite instead of once per test, the whole suite runs several times faster.
#
# Inputs: EXE (the executable), OUT (the CTest file to write), PREFIX (folder name),
# WORKDIR, ENVIRONMENT (one entry), SERIAL (TRUE/FALSE), PER_TEST (TRUE: one test per test),
# SERIAL_SUITES (suites, comma-separated, that run alone even where the folder's others do not),
# CLIENT_RUNS (TRUE: the folder's suites named *Run run the client), CLIENT_SUITES (suites,
# comma-separated, whose tests each run the client, beside those),
# SEED (the shuffle's seed: every test process runs its tests in an order of its own),
# COSTS (tests/TestCosts.txt: the seconds of the longer tests, "SECONDS NAME" a line, which
# replace their costs below).
cmake_policy(SET CMP0057 NEW)
set(env "${ENVIRONMENT};GTEST_SHUFFLE=1;GTEST_RANDOM_SEED=${SEED}")
execute_process(COMMAND "${EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "," ";" alone "${SERIAL_SUITES}")
string(REPLACE "," ";" client_suites "${CLIENT_SUITES}")
# A suite whose tests each start the built client (named *Run in a folder of CLIENT_RUNS, or one
# of CLIENT_SUITES) takes half a minute or more a test: its tests are CTest tests of their own, so
# that they spread over the cores, and they cost more, so that they start first where no
# measured times are at hand yet (a clean clone's first run) and do not end the run alone.
set(script "")
# The measured seconds, by test name.
if(COSTS AND EXISTS "${COSTS}")
  file(STRINGS "${COSTS}" cost_lines REGEX "^[0-9]+ ")
  foreach(cost_line IN LISTS cost_lines)
    string(REGEX REPLACE "^([0-9]+) (.*)$" "\\1" cost_seconds "${cost_line}")
    string(REGEX REPLACE "^([0-9]+) (.*)$" "\\2" cost_name "${cost_line}")
    set("measured_cost_${cost_name}" ${cost_seconds})
  endforeach()
endif()
macro(vd_emit_test name filter serial cost)
  set(emit_cost ${cost})
  if(DEFINED "measured_cost_${name}")
    set(emit_cost "${measured_cost_${name}}")
  endif()
  string(APPEND script "add_test([=[${name}]=] [=[${EXE}]=] [=[--gtest_filter=${filter}]=])\n")
  string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] "
         "ENVIRONMENT [=[${env}]=] RUN_SERIAL ${serial} COST ${emit_cost} LABELS [=[${PREFIX}]=])\n")
endmacro()
macro(vd_emit_suite)
  if(NOT suite STREQUAL "")
    set(serial ${SERIAL})
    if(suite IN_LIST alone)
      set(serial TRUE)
    endif()
    set(client FALSE)
    if((CLIENT_RUNS AND suite MATCHES "Run$") OR suite IN_LIST client_suites)
      set(client TRUE)
    endif()
    list(LENGTH tests count)
    if(PER_TEST OR client)
      set(cost 1)
      if(client)
        set(cost 30)
      endif()
      # The window tests keep their plain names; a client run split out of a folder's suites
      # keeps the folder's prefix.
      set(prefix "")
      if(NOT PER_TEST)
        set(prefix "${PREFIX}/")
      endif()
      foreach(test IN LISTS tests)
        vd_emit_test("${prefix}${suite}.${test}" "${suite}.${test}" ${serial} ${cost})
      endforeach()
    else()
      # About a tenth of a second a test.
      math(EXPR whole "${count} / 10")
      math(EXPR tenths "${count} % 10")
      # Suite names repeat across folders; the folder makes the test name unique.
      vd_emit_test("${PREFIX}/${suite}" "${suite}.*" ${serial} "${whole}.${tenths}")
    endif()
  endif()
endmacro()
set(suite "")
set(tests "")
foreach(line IN LISTS lines)
  # Drop the parameter comments gtest appends ("  # GetParam() = ...").
  string(REGEX REPLACE "  #.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^[^ ].*\\.$")
    vd_emit_suite()
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    set(tests "")
  elseif(line MATCHES "^  " AND NOT suite STREQUAL "")
    string(STRIP "${line}" test)
    list(APPEND tests "${test}")
  endif()
endforeach()
vd_emit_suite()
file(WRITE "${OUT}" "${script}")
