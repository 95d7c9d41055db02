# A headless run on a level that does not load fails with a line naming it; the same run on the
# intact assets succeeds. Run with -DCAROM=<carom> -DASSETS=<assets> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
# The game's sound cache and log go to the scratch folder, not the user's.
set(ENV{XDG_CACHE_HOME} ${WORK}/cache)
set(ENV{XDG_STATE_HOME} ${WORK}/state)

function(run_headless assets store result output)
  execute_process(COMMAND ${CAROM} --headless --ticks 10 --no-ads --assets ${assets} --store ${WORK}/${store}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

run_headless(${WORK}/assets intact.db code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "intact assets: exit ${code}\n${out}")
endif()

file(WRITE ${WORK}/assets/Levels/Level_1.json "{")
run_headless(${WORK}/assets broken.db code out)
if(code EQUAL 0)
  message(FATAL_ERROR "broken level: exit 0\n${out}")
endif()
if(NOT out MATCHES "headless run: Levels/Level_1 did not load")
  message(FATAL_ERROR "broken level: no line naming it\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
