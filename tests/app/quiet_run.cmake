# A normal run prints nothing and writes the game's lines to $XDG_STATE_HOME/carom/carom.log;
# --verbose echoes them; a log file that cannot be written costs one line and not the run; a number
# out of range is refused in words. Run with -DCAROM=<carom> -DREPLAY=<Level_1.replay> -DWORK=<scratch>.
file(REMOVE_RECURSE ${WORK})
# Everything the game keeps goes to the scratch folder, not the user's.
set(ENV{XDG_STATE_HOME} ${WORK}/state)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{XDG_CACHE_HOME} ${WORK}/cache)
set(log ${WORK}/state/carom/carom.log)

function(run)
  execute_process(COMMAND ${CAROM} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code ${code} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_quiet what)
  if(NOT code EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "${what}: exit ${code}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

# Fails unless each line after the first argument is a whole line of `text`.
function(expect_lines what text)
  foreach(line IN LISTS ARGN)
    string(FIND "\n${text}" "\n${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: no line \"${line}\" in\n${text}")
    endif()
  endforeach()
endfunction()

set(level_one --headless --level 1 --replay ${REPLAY} --ticks 200)
run(${level_one})
expect_quiet("quiet run")
file(READ ${log} first)
expect_lines("the log of the quiet run" "${first}" "startLevel_1" "ban" "Enemy Die" "Complete 01" "ran 200 ticks")

# The next run has the file to itself; the one before is kept once.
run(--headless --ticks 5)
expect_quiet("second run")
file(READ ${log} second)
file(READ ${log}.1 kept)
expect_lines("the log of the second run" "${second}" "ran 5 ticks")
if(NOT kept STREQUAL first OR second MATCHES "ran 200 ticks")
  message(FATAL_ERROR "the first run's log was not moved to carom.log.1:\n${kept}")
endif()

run(${level_one} --verbose)
if(NOT code EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "verbose run: exit ${code}\n${out}")
endif()
expect_lines("the stderr of the verbose run" "${err}" "startLevel_1" "Complete 01" "ran 200 ticks")

file(WRITE ${WORK}/plain "a file, not a folder")
run(${level_one} --log ${WORK}/plain/carom.log)
if(NOT code EQUAL 0 OR NOT out STREQUAL ""
   OR NOT err MATCHES "^cannot open log file: ${WORK}/plain/carom.log \\([^\n]+\\); this run keeps no log\n$")
  message(FATAL_ERROR "unwritable log: exit ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()

# CLI11 ends a refused value with exit code 105.
run(--headless --ticks -5)
if(NOT code EQUAL 105 OR NOT out STREQUAL ""
   OR NOT err STREQUAL "--ticks: -5 is not a number of ticks from 0 to 1000000 (carom --help lists the options)\n")
  message(FATAL_ERROR "--ticks -5: exit ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
