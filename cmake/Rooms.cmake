# The rooms and what each may reach into. Data flows one way, so a room only
# includes the rooms below it:
#
#   core  <-  files  <-  store  <-  gui / cli
#   core  <-  files  <-  sheet  <-  gui / cli
#   core  <-  lang   <-  sheet / gui / cli
#   core  <-  zone   <-  store / sheet / gui / cli
#
# zentarile_room_boundary() reads every source of a room when the build is
# configured and stops it on an include of a room the room may not know, or of
# a header the room must do without (core: Qt and I/O).
set(ZENTARILE_ROOMS core files lang zone store sheet gui cli)

function(zentarile_room_boundary room)
  cmake_parse_arguments(ARG "" "FORBIDDEN_HEADERS" "MAY_INCLUDE" ${ARGN})
  set(_others ${ZENTARILE_ROOMS})
  list(REMOVE_ITEM _others ${room} ${ARG_MAY_INCLUDE})
  list(JOIN _others "|" _others)
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${room}/*.h
       ${PROJECT_SOURCE_DIR}/src/${room}/*.cpp)
  foreach(_source IN LISTS _sources)
    file(STRINGS ${_source} _bad REGEX "#include +\"(${_others})/")
    if(_bad)
      message(FATAL_ERROR "${room} must not include from another room here: ${_source}: ${_bad}")
    endif()
    if(ARG_FORBIDDEN_HEADERS)
      file(STRINGS ${_source} _bad REGEX "#include +<(${ARG_FORBIDDEN_HEADERS})>")
      if(_bad)
        message(FATAL_ERROR "${room} must not include these headers: ${_source}: ${_bad}")
      endif()
    endif()
  endforeach()
endfunction()
