cmake_minimum_required(VERSION 3.25)

# Fails when a source includes from a folder above its own, or when a Qt-free source includes Qt.
# Run by the build (target `layers`) whenever a source changes:
#   cmake -DSOURCE_DIR=<project> -DSTAMP=<file> -P check_layers.cmake

# Each folder and the folders it may include from, lowest first (its own is always allowed).
set(allowed_engine "nothing else")
set(allowed_widgets engine)
set(allowed_app engine widgets plans)
set(allowed_screen_parts engine widgets plans app)
set(allowed_reports engine widgets app screen_parts)
set(allowed_graphs engine widgets app screen_parts)
set(allowed_settings engine widgets app)
set(allowed_plans engine)
set(allowed_screens engine widgets app screen_parts reports graphs plans)
set(folders engine widgets plans app screen_parts reports graphs settings screens)

# Sources that must compile without Qt: the engine, the report pages and the command line's options.
set(qt_free_files
  reports/affordability_report.h reports/affordability_report.cpp
  reports/report_pages.h reports/report_pages.cpp reports/table_report.h reports/table_report.cpp
  reports/comparison_report.h reports/comparison_report.cpp program/loan_options.h
  program/loan_options.cpp program/schedule_output.h program/schedule_output.cpp)

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
      if(NOT target STREQUAL folder AND NOT target IN_LIST allowed_${folder})
        list(APPEND faults "${source}: ${line} (${folder}/ may include from: ${allowed_${folder}})")
      endif()
    endforeach()
    if(folder STREQUAL "engine")
      list(APPEND qt_free_files ${source})
    endif()
  endforeach()
endforeach()
foreach(source IN LISTS qt_free_files)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include <Q")
  foreach(line IN LISTS includes)
    list(APPEND faults "${source}: ${line} (this file must not need Qt)")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
file(TOUCH ${STAMP})
