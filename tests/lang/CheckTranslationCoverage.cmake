# Runs lupdate over the sources into a copy of the .ts and fails when the
# copy gains a text without its English (type="unfinished"): a text marked
# for translation in the code that the .ts does not translate yet.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(_name ${TS} NAME)
file(COPY ${TS} DESTINATION ${WORK})
# The sources and include folders the build's own lupdate run reads.
include(${PROJECT})
set(_includes)
foreach(_dir IN LISTS lupdate_include_paths)
  list(APPEND _includes -I${_dir})
endforeach()
if(NOT SOURCE_LANGUAGE)
  set(SOURCE_LANGUAGE ru)
  set(TARGET_LANGUAGE en)
endif()
execute_process(COMMAND ${LUPDATE} ${lupdate_sources} ${_includes} -source-language ${SOURCE_LANGUAGE}
                        -target-language ${TARGET_LANGUAGE} -locations none -no-obsolete -ts ${WORK}/${_name}
                RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${_out}")
endif()
file(STRINGS ${WORK}/${_name} _unfinished REGEX "type=\"unfinished\"|<source>")
set(_last "")
set(_missing "")
foreach(_line IN LISTS _unfinished)
  if(_line MATCHES "<source>(.*)</source>")
    set(_last "${CMAKE_MATCH_1}")
  elseif(_line MATCHES "unfinished")
    string(APPEND _missing "\n  ${_last}")
  endif()
endforeach()
if(_missing)
  message(FATAL_ERROR "texts without English in ${TS}:${_missing}\n"
                      "run: cmake --build <build> --target update_translations, then translate them")
endif()
