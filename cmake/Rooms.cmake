# The rooms and what each may reach into. Data flows one way, so a room only
# includes the rooms below it:
#
#   core  <-  files  <-  store  <-  gui / cli
#   core  <-  files  <-  sheet  <-  gui / cli
#   core  <-  lang   <-  sheet / gui / cli
#   core  <-  zone   <-  store / sheet / gui / cli
#
# zentarile_room_boundary() reads every source of a room, in its sub-folders
# too, and stops on an include the room may not make:
#   - of a room the room may not know, written "room/..." or <room/...>;
#   - that climbs out of its folder with "../" (every include names its room
#     from src/, so a path up is a way round the rules);
#   - of a header the room must do without (core: Qt and I/O);
#   - in a room split into folders (zentarile_room_folder()), of a folder its
#     own folder may not use, or of a file that lies in no folder.
# It reads them when the build is configured and again at build time, before
# the room's libraries, whenever one of its sources has changed; each
# complaint names the file, the include and the rule it broke.
#
# A room split into folders states, before its boundary, what each folder may
# use besides itself (one line each):
#
#   zentarile_room_folder(gui chart MAY_INCLUDE cards common)
#   zentarile_room_folder(gui common)
#   zentarile_room_boundary(gui MAY_INCLUDE core store)
#
# Run as a script (cmake -DROOM_RULES=<file> -P Rooms.cmake) it checks the
# room that <file> describes: that is the build-time check.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
set(ZENTARILE_ROOMS core files lang zone store sheet gui cli)
set(_zentarile_rooms_file ${CMAKE_CURRENT_LIST_FILE})

# Records that `room` has the folder `folder`, which may include the room's
# folders named after MAY_INCLUDE (and itself).
function(zentarile_room_folder room folder)
  cmake_parse_arguments(ARG "" "" "MAY_INCLUDE" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZENTARILE_ROOM_FOLDERS_${room} ${folder})
  set_property(GLOBAL PROPERTY ZENTARILE_ROOM_FOLDER_${room}_${folder} ${ARG_MAY_INCLUDE})
endfunction()

function(zentarile_room_boundary room)
  cmake_parse_arguments(ARG "" "FORBIDDEN_HEADERS" "MAY_INCLUDE;TARGETS" ${ARGN})
  if(NOT ARG_TARGETS AND TARGET zentarile_${room})
    set(ARG_TARGETS zentarile_${room})
  endif()
  get_property(_folders GLOBAL PROPERTY ZENTARILE_ROOM_FOLDERS_${room})

  # The rules go to a file, read by this check now and by the build's later.
  string(CONCAT _rules "set(ROOM ${room})\n"
         "set(ROOM_SOURCE_DIR [==[${PROJECT_SOURCE_DIR}/src]==])\n"
         "set(ROOM_MAY_INCLUDE ${ARG_MAY_INCLUDE})\n"
         "set(ROOM_FORBIDDEN_HEADERS [==[${ARG_FORBIDDEN_HEADERS}]==])\n"
         "set(ROOM_FOLDERS ${_folders})\n")
  foreach(_folder IN LISTS _folders)
    get_property(_uses GLOBAL PROPERTY ZENTARILE_ROOM_FOLDER_${room}_${_folder})
    string(APPEND _rules "set(ROOM_FOLDER_${_folder} ${_uses})\n")
  endforeach()
  set(_rules_file ${CMAKE_CURRENT_BINARY_DIR}/room-rules-${room}.cmake)
  file(CONFIGURE OUTPUT ${_rules_file} CONTENT "${_rules}" @ONLY)

  _zentarile_check_room_by_rules(${_rules_file})

  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${room}/*.h
       ${PROJECT_SOURCE_DIR}/src/${room}/*.hpp ${PROJECT_SOURCE_DIR}/src/${room}/*.cpp)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/room-check-${room}.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM_RULES=${_rules_file} -P ${_zentarile_rooms_file}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_sources} ${_rules_file} ${_zentarile_rooms_file}
    COMMENT "Room check: ${room}"
    VERBATIM)
  add_custom_target(zentarile_${room}_room_check DEPENDS ${_stamp})
  foreach(_target IN LISTS ARG_TARGETS)
    add_dependencies(${_target} zentarile_${room}_room_check)
  endforeach()
endfunction()

# The number of the first line of the text `content` that reads `line`.
function(_zentarile_line_of content line out)
  string(FIND "${content}" "${line}" _at)
  string(SUBSTRING "${content}" 0 ${_at} _before)
  string(REGEX MATCHALL "\n" _breaks "${_before}")
  list(LENGTH _breaks _count)
  math(EXPR _count "${_count} + 1")
  set(${out} ${_count} PARENT_SCOPE)
endfunction()

# Sets `out` to the rule that an include of `path` from a source in the
# room's folder `own_folder` breaks, or to "" when it breaks none.
function(_zentarile_rule_broken path own_folder out)
  set(${out} "" PARENT_SCOPE)
  if(path MATCHES "(^|/)\\.\\.(/|$)")
    set(${out} "an include names its room from src/, never a path up with ../" PARENT_SCOPE)
    return()
  endif()
  if(ROOM_FORBIDDEN_HEADERS AND path MATCHES "^(${ROOM_FORBIDDEN_HEADERS})$")
    set(${out} "${ROOM} must do without these headers: ${ROOM_FORBIDDEN_HEADERS}" PARENT_SCOPE)
    return()
  endif()
  if(NOT path MATCHES "^([^/]+)/")
    return()
  endif()
  set(_room ${CMAKE_MATCH_1})
  if(NOT _room STREQUAL ROOM)
    if(_room IN_LIST ZENTARILE_ROOMS AND NOT _room IN_LIST ROOM_MAY_INCLUDE)
      if(ROOM_MAY_INCLUDE)
        list(JOIN ROOM_MAY_INCLUDE ", " _known)
        set(${out} "${ROOM} may include ${_known}, not ${_room}" PARENT_SCOPE)
      else()
        set(${out} "${ROOM} may include no other room, not ${_room}" PARENT_SCOPE)
      endif()
    endif()
    return()
  endif()
  if(NOT ROOM_FOLDERS)
    return()
  endif()
  list(JOIN ROOM_FOLDERS ", " _folder_names)
  set(_folder "")
  if(path MATCHES "^${ROOM}/([^/]+)/")
    set(_folder ${CMAKE_MATCH_1})
  endif()
  if(NOT _folder IN_LIST ROOM_FOLDERS)
    set(${out} "${path} lies in no folder of ${ROOM} (its folders: ${_folder_names})" PARENT_SCOPE)
  elseif(NOT _folder STREQUAL own_folder AND NOT _folder IN_LIST ROOM_FOLDER_${own_folder})
    if(ROOM_FOLDER_${own_folder})
      list(TRANSFORM ROOM_FOLDER_${own_folder} PREPEND "${ROOM}/" OUTPUT_VARIABLE _uses)
      list(JOIN _uses ", " _uses)
    else()
      set(_uses "no other folder")
    endif()
    set(${out} "${ROOM}/${own_folder} may include ${_uses}, not ${ROOM}/${_folder}" PARENT_SCOPE)
  endif()
endfunction()

# Checks the room the ROOM_* variables describe; sets `out` to one line per
# forbidden include (empty when there is none).
function(_zentarile_check_room out)
  set(_complaints)
  list(JOIN ROOM_FOLDERS ", " _folder_names)

  file(GLOB_RECURSE _sources RELATIVE ${ROOM_SOURCE_DIR} ${ROOM_SOURCE_DIR}/${ROOM}/*.h
       ${ROOM_SOURCE_DIR}/${ROOM}/*.hpp ${ROOM_SOURCE_DIR}/${ROOM}/*.cpp)
  list(SORT _sources)
  foreach(_source IN LISTS _sources)
    # The folder of the room the source lies in ("" directly in the room).
    set(_own_folder "")
    if(_source MATCHES "^${ROOM}/([^/]+)/")
      set(_own_folder ${CMAKE_MATCH_1})
    endif()
    if(ROOM_FOLDERS AND NOT _own_folder IN_LIST ROOM_FOLDERS)
      list(APPEND _complaints
           "src/${_source}: lies in no folder of ${ROOM} (its folders: ${_folder_names})")
      continue()
    endif()

    file(STRINGS ${ROOM_SOURCE_DIR}/${_source} _includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*[>\"]")
    if(NOT _includes)
      continue()
    endif()
    file(READ ${ROOM_SOURCE_DIR}/${_source} _content)
    foreach(_line IN LISTS _includes)
      string(REGEX MATCH "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]" _ ${_line})
      set(_path ${CMAKE_MATCH_1})
      string(STRIP "${_line}" _written)
      _zentarile_rule_broken("${_path}" "${_own_folder}" _rule)
      if(_rule)
        _zentarile_line_of("${_content}" "${_line}" _number)
        list(APPEND _complaints "src/${_source}:${_number}: ${_written}: ${_rule}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${_complaints} PARENT_SCOPE)
endfunction()

# Checks the room the rules file describes and stops with its complaints, one
# a line (indented, so that CMake prints each as it is).
function(_zentarile_check_room_by_rules rules_file)
  include(${rules_file})
  _zentarile_check_room(_complaints)
  if(_complaints)
    list(TRANSFORM _complaints PREPEND "  ")
    list(JOIN _complaints "\n" _complaints)
    message(FATAL_ERROR "Room check of ${ROOM}:\n${_complaints}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  _zentarile_check_room_by_rules(${ROOM_RULES})
endif()
