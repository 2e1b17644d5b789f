# Run after a test executable is linked: lists its tests and writes one CTest test per suite,
# so each suite shares one process. Most of a test process's time under the sanitizers is its
# start (the static tables and the sanitizers' own set-up) and the leak scan at exit; paid once
# per suite instead of once per test, the whole suite runs several times faster.
#
# Inputs: EXE (the executable), OUT (the CTest file to write), PREFIX (folder name),
# WORKDIR, ENVIRONMENT (one entry), SERIAL (TRUE/FALSE), PER_TEST (TRUE: one test per test),
# SERIAL_SUITES (suites, comma-separated, that run alone even where the folder's others do not),
# SEED (the shuffle's seed: every test process runs its tests in an order of its own).
cmake_policy(SET CMP0057 NEW)
set(env "${ENVIRONMENT};GTEST_SHUFFLE=1;GTEST_RANDOM_SEED=${SEED}")
execute_process(COMMAND "${EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suite "")
foreach(line IN LISTS lines)
  # Drop the parameter comments gtest appends ("  # GetParam() = ...").
  string(REGEX REPLACE "  #.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^[^ ].*\\.$")
    string(REGEX REPLACE "\\.$" "" suite "${line}")
    set(serial ${SERIAL})
    string(REPLACE "," ";" alone "${SERIAL_SUITES}")
    if(suite IN_LIST alone)
      set(serial TRUE)
    endif()
    if(NOT PER_TEST)
      # Suite names repeat across folders; the folder makes the test name unique.
      set(name "${PREFIX}/${suite}")
      string(APPEND script "add_test([=[${name}]=] [=[${EXE}]=] [=[--gtest_filter=${suite}.*]=])\n")
      string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] "
             "ENVIRONMENT [=[${env}]=] RUN_SERIAL ${serial} LABELS [=[${PREFIX}]=])\n")
    endif()
  elseif(PER_TEST AND line MATCHES "^  " AND NOT suite STREQUAL "")
    string(STRIP "${line}" test)
    set(name "${suite}.${test}")
    string(APPEND script "add_test([=[${name}]=] [=[${EXE}]=] [=[--gtest_filter=${name}]=])\n")
    string(APPEND script "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=] "
           "ENVIRONMENT [=[${env}]=] RUN_SERIAL ${serial} LABELS [=[${PREFIX}]=])\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
