# One case of the room check, on a copy of sample/ in WORK:
#   cmake -DSAMPLE=<sample> -DWORK=<folder> -DROOMS=<cmake/Rooms.cmake>
#         -DGENERATOR=<generator> [-DPLANT_FILE=<src/...> -DPLANT=<line> -DRULE=<text>
#         [-DWHOLE_FILE=ON]] -P RoomCheckCase.cmake
# Without PLANT the copy must configure and build, and build again after one
# of its sources changed, checking it anew. With PLANT the line is added to
# PLANT_FILE (made when absent) of a copy already built: the next build must
# fail, and so must configuring the copy afresh, each naming the file, the
# line and RULE (with WHOLE_FILE, the file and RULE: a rule the file breaks
# by where it lies).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(COPY ${SAMPLE}/ DESTINATION ${WORK}/source)

# Runs cmake with `args`; sets `out` to what it printed and `ok` to whether it
# succeeded.
function(run_cmake ok out)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} RESULT_VARIABLE _result
                  OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
  if(_result EQUAL 0)
    set(${ok} TRUE PARENT_SCOPE)
  else()
    set(${ok} FALSE PARENT_SCOPE)
  endif()
  set(${out} "${_output}" PARENT_SCOPE)
endfunction()

function(configure build ok out)
  run_cmake(_ok _out -S ${WORK}/source -B ${WORK}/${build} -G ${GENERATOR}
            -DZENTARILE_ROOMS_CMAKE=${ROOMS})
  set(${ok} ${_ok} PARENT_SCOPE)
  set(${out} "${_out}" PARENT_SCOPE)
endfunction()

function(expect_success what ok out)
  if(NOT ok)
    message(FATAL_ERROR "${what} failed on a copy without a forbidden include:\n${out}")
  endif()
endfunction()

configure(build _ok _out)
expect_success("Configuring" ${_ok} "${_out}")
run_cmake(_ok _out --build ${WORK}/build)
expect_success("Building" ${_ok} "${_out}")

if(NOT DEFINED PLANT)
  file(APPEND ${WORK}/source/src/gui/chart/ChartWindow.h "#include \"gui/common/Scale.h\"\n")
  run_cmake(_ok _out --build ${WORK}/build)
  expect_success("Building after a change" ${_ok} "${_out}")
  string(FIND "${_out}" "Room check: gui" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "A changed source of gui was not checked again:\n${_out}")
  endif()
  return()
endif()

file(APPEND ${WORK}/source/${PLANT_FILE} "${PLANT}\n")
if(WHOLE_FILE)
  set(_complaint "${PLANT_FILE}: ${RULE}")
else()
  file(READ ${WORK}/source/${PLANT_FILE} _text)
  string(REGEX MATCHALL "\n" _breaks "${_text}")
  list(LENGTH _breaks _line)
  set(_complaint "${PLANT_FILE}:${_line}: ${PLANT}: ${RULE}")
endif()

function(expect_refusal what ok out)
  if(ok)
    message(FATAL_ERROR "${what} passed with `${PLANT}` in ${PLANT_FILE}:\n${out}")
  endif()
  string(FIND "${out}" "${_complaint}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "${what} failed without saying\n  ${_complaint}\nIt said:\n${out}")
  endif()
endfunction()

run_cmake(_ok _out --build ${WORK}/build)
expect_refusal("Building" ${_ok} "${_out}")
configure(fresh _ok _out)
expect_refusal("Configuring" ${_ok} "${_out}")
