# tv_library(name folder deps...): static library tv_<name> from the sources of
# src/<folder> and its module sub-folders (main.cpp excluded). A folder without sources yet gives an interface library.
set(TV_WARNINGS -Wall -Wextra)

function(tv_library name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(srcs)
    add_library(tv_${name} STATIC ${srcs})
    target_include_directories(tv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tv_${name} PUBLIC ${ARGN})
    target_compile_options(tv_${name} PRIVATE ${TV_WARNINGS})
  else()
    add_library(tv_${name} INTERFACE)
    target_include_directories(tv_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tv_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# tv_test(label folder deps...): one GoogleTest binary per test folder,
# labelled with the top folder of src/ it tests.
function(tv_test label folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" tname "test_${folder}")
  add_executable(${tname} ${srcs})
  target_link_libraries(${tname} PRIVATE tv_testsupport ${ARGN})
  if(TARGET tv_testkit_${label})
    target_link_libraries(${tname} PRIVATE tv_testkit_${label})
  endif()
  target_compile_options(${tname} PRIVATE ${TV_WARNINGS})
  target_compile_definitions(${tname} PRIVATE TV_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${tname}
    PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 120)
endfunction()
