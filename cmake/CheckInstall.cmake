cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch folder and checks that the program, its
# libraries, the desktop entry, the icon, the tips and the manual are where
# the program and the desktop find them,
# and that the installed program finds its libraries. Run as:
# cmake -DBUILD=<build dir> -DPREFIX=<scratch folder> [-DSOURCE=<source dir>] -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/korvo lib/libkorvdata.so lib/libkorvmos.so lib/libkorvexim.so lib/libkorvrcr.so lib/libkorvbzf.so
          share/applications/korvo.desktop share/icons/hicolor/scalable/apps/korvo.svg
          share/korvo/tips.txt share/korvo/help/index.html share/korvo/help/korvo.css)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# Every page and picture of the manual.
if(DEFINED SOURCE)
  file(GLOB_RECURSE manual RELATIVE ${SOURCE}/help ${SOURCE}/help/*.html ${SOURCE}/help/*.png)
  foreach(f IN LISTS manual)
    if(NOT EXISTS ${PREFIX}/share/korvo/help/${f})
      message(FATAL_ERROR "not installed: share/korvo/help/${f}")
    endif()
  endforeach()
endif()
file(STRINGS ${PREFIX}/share/applications/korvo.desktop entry)
if(NOT "Exec=korvo" IN_LIST entry OR NOT "Icon=korvo" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not start korvo with its icon")
endif()
execute_process(COMMAND ldd ${PREFIX}/bin/korvo OUTPUT_VARIABLE libs)
if(libs MATCHES "not found" OR NOT libs MATCHES "${PREFIX}/bin/../lib/libkorvdata.so")
  message(FATAL_ERROR "the installed program does not find its libraries:\n${libs}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed as it should be")
