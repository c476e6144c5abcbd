# Every subsystem folder holds its window-free code in core/ and its windows
# beside it. The core is compiled without any Qt include path, so a Qt include
# there does not compile. Sources are picked up by folder, so adding a file
# needs no change here.

# korvo_library(<name> [DEPENDS <shared libs>...] [PRIVATE_DEPENDS ...])
# Builds the shared library <name> from <dir>/core/*.cpp and, with Qt, from
# <dir>/*.cpp (windows, dialogs and their .ui forms).
function(korvo_library name)
  cmake_parse_arguments(A "" "" "DEPENDS;PRIVATE_DEPENDS;UI_DEPENDS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB core_src CONFIGURE_DEPENDS ${dir}/core/*.cpp ${dir}/core/*.h)
  # Every deliverable carries its version.
  set(version_src ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.cpp)
  file(WRITE ${version_src}.in
       "extern \"C\" const char* ${name}_version() { return \"@PROJECT_VERSION@\"; }\n")
  configure_file(${version_src}.in ${version_src} @ONLY)
  add_library(${name}_core OBJECT ${core_src} ${version_src})
  target_include_directories(${name}_core PUBLIC ${dir}/core)
  target_link_libraries(${name}_core PUBLIC ${A_DEPENDS} PRIVATE ${A_PRIVATE_DEPENDS})

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_core>)
  target_include_directories(${name} PUBLIC ${dir}/core)
  target_link_libraries(${name} PUBLIC ${A_DEPENDS} PRIVATE ${A_PRIVATE_DEPENDS})

  # The same core objects without the windows, for the window-free tests and
  # the benchmark: linking <name>_nowin never loads Qt.
  set(nowin_deps "")
  foreach(dep IN LISTS A_DEPENDS)
    if(TARGET ${dep}_nowin)
      list(APPEND nowin_deps ${dep}_nowin)
    else()
      list(APPEND nowin_deps ${dep})
    endif()
  endforeach()
  add_library(${name}_nowin STATIC $<TARGET_OBJECTS:${name}_core>)
  target_include_directories(${name}_nowin PUBLIC ${dir}/core)
  target_link_libraries(${name}_nowin PUBLIC ${nowin_deps} PRIVATE ${A_PRIVATE_DEPENDS})

  if(KORVO_WITH_QT)
    file(GLOB ui_src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    if(ui_src)
      add_library(${name}_ui OBJECT ${ui_src})
      set_target_properties(${name}_ui PROPERTIES AUTOMOC ON AUTOUIC ON)
      target_include_directories(${name}_ui PUBLIC ${dir} ${dir}/core)
      target_link_libraries(${name}_ui PUBLIC ${A_DEPENDS} ${A_UI_DEPENDS}
                            Qt6::Widgets Qt6::PrintSupport Qt6::Svg
                            PRIVATE ${A_PRIVATE_DEPENDS})
      target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}_ui>)
      target_include_directories(${name} PUBLIC ${dir})
      target_link_libraries(${name} PRIVATE ${A_UI_DEPENDS} Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
    endif()
  endif()
endfunction()

# korvo_tests(<subsystem> LIBS ...): tests/<subsystem>/*.cpp are window-free
# tests; tests/<subsystem>/ui/*.cpp are window tests on the offscreen platform.
# A subsystem may be a folder path (app/plan): its programs are then named
# test_app_plan and test_app_plan_ui. INCLUDES adds test folders whose shared
# fixtures the subsystem's tests use.
function(korvo_tests subsys)
  cmake_parse_arguments(A "" "" "LIBS;UI_LIBS;INCLUDES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${subsys})
  string(REPLACE "/" "_" tname ${subsys})
  set(includes ${dir})
  foreach(inc IN LISTS A_INCLUDES)
    list(APPEND includes ${CMAKE_CURRENT_SOURCE_DIR}/${inc})
  endforeach()
  file(GLOB core_src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(core_src)
    add_executable(test_${tname} ${core_src})
    target_include_directories(test_${tname} PRIVATE ${includes})
    target_link_libraries(test_${tname} PRIVATE korvo_testsupport ${A_LIBS} GTest::gtest GTest::gmock)
    gtest_discover_tests(test_${tname} DISCOVERY_MODE PRE_TEST
                         PROPERTIES LABELS core TIMEOUT 120)
  endif()
  if(KORVO_WITH_QT)
    file(GLOB ui_src CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
    if(ui_src)
      add_executable(test_${tname}_ui ${ui_src})
      target_include_directories(test_${tname}_ui PRIVATE ${includes})
      target_link_libraries(test_${tname}_ui PRIVATE korvo_testsupport_ui ${A_UI_LIBS}
                            Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
      gtest_discover_tests(test_${tname}_ui DISCOVERY_MODE PRE_TEST
                           PROPERTIES LABELS ui TIMEOUT 120
                           ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
endfunction()
