# Lays the settings files that scripts/settings_file.script puts on its card or compares with
# the one the unit saves: the defaults as efis-settings makes them, the same with Vne 180, and a
# file of the right length whose check value is wrong (as a hand edit leaves it).
#   cmake -DTOOL=efis-settings -DDIR=folder -P settings_files.cmake
function(run_tool)
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "efis-settings ${ARGN}: exit ${status}")
  endif()
endfunction()
run_tool(new "${DIR}/settings_defaults.efs" --force)
run_tool(new "${DIR}/settings_vne180.efs" --force)
run_tool(set "${DIR}/settings_vne180.efs" vne=180)
string(REPEAT "A" 2018 edited)
file(WRITE "${DIR}/settings_hand_edited.efs" "${edited}")
