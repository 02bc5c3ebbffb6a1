# Building blocks shared by every module's CMakeLists.txt.
#
#   hewmark_headers(<module> [DEPENDS <targets>...])
#       <module>_headers: the module's public include/ folder, for modules that only call it
#       through the registry and must not link it. DEPENDS names what the public headers include.
#   hewmark_library(<module> [INTERNALS] [LINKS <targets>...])
#       The deliverable as a shared library in bin/, built from src/*.cpp, exposing include/.
#       LINKS names what the sources use beyond the module's own headers. INTERNALS also makes
#       <module>_internals, a static archive of the same object files exposing src/ with the same
#       links, through which tests and benchmarks reach the hidden classes.
#   Each module's CMakeLists.txt thus lists its dependencies: hewmark_common for the configuration
#   header code, <module>_headers to call a module through the registry, <module> to link it.
#   Only common's dependency-free base (hewmark_common_base) comes with every module unasked.
#   The test module_dependencies fails when a list and the includes of the code differ; it covers
#   these two lists, helm's, the test support's, and those of every test and benchmark.
#   hewmark_tests(<module> [NEEDS_DISPLAY] [VULKAN_VALIDATION] [NAME <target>] [LINKS <targets>...]
#                 [SOURCES <files>...])
#       Called from <module>/tests/: <module>_tests from that folder's *.cpp (or SOURCES). Each
#       test case runs as its own process, because factories refuse a second call for the life of
#       a process. NEEDS_DISPLAY runs the tests on the build's own Xvfb server. VULKAN_VALIDATION
#       (every test that makes a Vulkan instance) runs them with the Khronos validation layer.
#       READS_SCREEN (tests that read a window back from the X server) runs them one at a time on
#       a second server of their own, where no other test's window can cover theirs.
#   hewmark_validated_vulkan_test(<name> COMMAND <command>... [WILL_FAIL])
#       One plain program run as a test under the validation layer, without a display.
#   HEWMARK_TEST_DEADLINE
#       ctest's deadline of every test these give, in seconds, and of every other test added, here
#       and in the modules: longer in the sanitizer build, by the slowdown set beside it. The test
#       runner ends a case earlier, at HEWMARK_CASE_DEADLINE, a tenth shorter.
#   hewmark_benchmark(<name> SOURCES <files>... [LINKS <targets>...])
#   hewmark_service_ready(<deliverable>)
#       Called by a deliverable's own CMakeLists.txt once its library builds its factories: only
#       then does helm link it and put its services in the environment. A library that exists but
#       is still being built up stays out of the program, which keeps running at every step.

function(hewmark_headers module)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_library(${module}_headers INTERFACE)
  target_include_directories(${module}_headers INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${module}_headers INTERFACE hewmark_common_base ${ARG_DEPENDS})
  hewmark_check_dependencies(headers ${module} ${module}_headers ${CMAKE_CURRENT_SOURCE_DIR}/include)
endfunction()

function(hewmark_library module)
  cmake_parse_arguments(ARG "INTERNALS" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${module} SHARED ${sources})
  target_include_directories(${module} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  if(TARGET ${module}_headers)
    set(public ${module}_headers)
  else()
    target_include_directories(${module} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    set(public hewmark_common_base)
  endif()
  target_link_libraries(${module} PUBLIC ${public} PRIVATE ${ARG_LINKS})
  if(ARG_INTERNALS)
    add_library(${module}_internals STATIC $<TARGET_OBJECTS:${module}>)
    target_include_directories(${module}_internals PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${module}_internals PUBLIC ${public} ${ARG_LINKS})
  endif()
  hewmark_check_dependencies(sources ${module} ${module} ${CMAKE_CURRENT_SOURCE_DIR}/src)
endfunction()

# Puts a target's dependency list under the test module_dependencies (cmake/CheckDependencies.cmake
# says what it holds each kind of list to): headers, the files under <folder> against the target's
# interface list; sources, the files under <folder> against its list; program, its own sources.
# The lists are read from the targets once every CMakeLists.txt has run, so that links added after
# the call count too.
function(hewmark_check_dependencies kind module target folder)
  set_property(GLOBAL APPEND PROPERTY HEWMARK_DEPENDENCY_SUBJECTS
    "${kind}|${module}|${target}|${CMAKE_CURRENT_LIST_FILE}|${folder}")
endfunction()

# A target property as a comma-separated list, without generator expressions.
function(hewmark_plain_property out target property)
  get_target_property(values ${target} ${property})
  if(NOT values)
    set(values "")
  endif()
  list(FILTER values EXCLUDE REGEX "\\$<")
  list(JOIN values "," values)
  set(${out} "${values}" PARENT_SCOPE)
endfunction()

# Called once every target has been added: writes what the test module_dependencies checks.
function(hewmark_dependency_check)
  set(lines "")
  foreach(target hewmark_testsupport hewmark_drawing_testsupport hewmark_headless_stage_testsupport
      hewmark_system_stage_testsupport hewmark_screen_testsupport hewmark_file_testsupport
      hewmark_allocation_count_testsupport)
    hewmark_plain_property(list ${target} INTERFACE_LINK_LIBRARIES)
    hewmark_plain_property(folders ${target} INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND lines "support|${target}|${list}|${folders}")
  endforeach()
  get_property(subjects GLOBAL PROPERTY HEWMARK_DEPENDENCY_SUBJECTS)
  foreach(subject IN LISTS subjects)
    string(REPLACE "|" ";" fields "${subject}")
    list(GET fields 0 kind)
    list(GET fields 2 target)
    list(GET fields 4 files)
    if(kind STREQUAL "headers")
      hewmark_plain_property(list ${target} INTERFACE_LINK_LIBRARIES)
      set(own_folders "")
    else()
      hewmark_plain_property(list ${target} LINK_LIBRARIES)
      hewmark_plain_property(own_folders ${target} INCLUDE_DIRECTORIES)
    endif()
    if(kind STREQUAL "program")
      get_target_property(sources ${target} SOURCES)
      get_target_property(folder ${target} SOURCE_DIR)
      list(TRANSFORM sources PREPEND "${folder}/" REGEX "^[^/]")
      list(JOIN sources "," files)
    endif()
    # Where the listed targets of ours expose headers, so that a quoted include of a module's
    # hidden header counts as a use of that module.
    set(link_folders "")
    string(REPLACE "," ";" links "${list}")
    foreach(link IN LISTS links)
      if(TARGET ${link})
        get_target_property(imported ${link} IMPORTED)
        if(NOT imported)
          hewmark_plain_property(folders ${link} INTERFACE_INCLUDE_DIRECTORIES)
          string(REPLACE "," ";" folders "${folders}")
          foreach(folder IN LISTS folders)
            list(APPEND link_folders "${link}=${folder}")
          endforeach()
        endif()
      endif()
    endforeach()
    list(JOIN link_folders "," link_folders)
    list(REMOVE_AT fields 4)
    list(APPEND fields "${files}")
    list(JOIN fields "|" subject)
    list(APPEND lines "subject|${subject}|${list}|${own_folders}|${link_folders}")
  endforeach()
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/module_dependencies.txt CONTENT "${text}\n" @ONLY)
  add_test(NAME module_dependencies COMMAND ${CMAKE_COMMAND} -DRECORDS=${CMAKE_BINARY_DIR}/module_dependencies.txt
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckDependencies.cmake)
  set_tests_properties(module_dependencies PROPERTIES TIMEOUT ${HEWMARK_TEST_DEADLINE})
endfunction()

function(hewmark_service_ready deliverable)
  set_property(GLOBAL APPEND PROPERTY HEWMARK_READY_DELIVERABLES ${deliverable})
endfunction()

# Every test gets lavapipe as its only Vulkan driver, so a machine with a GPU still tests the
# software path that CI runs. Mesa names the driver file after the machine's architecture.
find_file(HEWMARK_LAVAPIPE_ICD
  NAMES lvp_icd.${CMAKE_SYSTEM_PROCESSOR}.json lvp_icd.json
  PATHS /usr/share/vulkan/icd.d /usr/local/share/vulkan/icd.d
  NO_DEFAULT_PATH)
if(NOT HEWMARK_LAVAPIPE_ICD)
  file(GLOB _hewmark_lavapipe_icds /usr/share/vulkan/icd.d/lvp_icd.*.json /usr/local/share/vulkan/icd.d/lvp_icd.*.json)
  if(_hewmark_lavapipe_icds)
    list(GET _hewmark_lavapipe_icds 0 HEWMARK_LAVAPIPE_ICD)
  endif()
endif()
if(NOT HEWMARK_LAVAPIPE_ICD)
  message(FATAL_ERROR "Mesa's lavapipe Vulkan driver is not installed (run scripts/install-deps.sh)")
endif()
set(HEWMARK_TEST_ENVIRONMENT
  "VK_ICD_FILENAMES=${HEWMARK_LAVAPIPE_ICD}"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")

# A test's deadline, in seconds, catches a hang, not a slow machine. The sanitizer build runs every
# test several times slower, more so on a busy machine, where the plain deadline failed tests that
# were only slow; its deadlines are the plain ones times its slowdown.
set(HEWMARK_TEST_DEADLINE 120)
set(HEWMARK_SANITIZER_SLOWDOWN 3)
if(HEWMARK_SANITIZE)
  math(EXPR HEWMARK_TEST_DEADLINE "${HEWMARK_TEST_DEADLINE} * ${HEWMARK_SANITIZER_SLOWDOWN}")
endif()
# ctest's kill at the deadline cannot be caught: it left the test runner's temporary folder behind.
# So the runner ends a case itself a tenth earlier, killing it and every process under it, names it
# as timed out and cleans up; the last tenth is for the runner's own start and end.
math(EXPR HEWMARK_CASE_DEADLINE "${HEWMARK_TEST_DEADLINE} * 9 / 10")

# Tests that need a window share one Xvfb server that the test run starts and stops itself. The
# server picks a free display; the tests' launcher finds it in the build folder, so two build
# trees can test at once without sharing or taking over a server.
set(HEWMARK_XVFB ${CMAKE_SOURCE_DIR}/scripts/xvfb.sh)
add_test(NAME xvfb_start COMMAND ${HEWMARK_XVFB} start ${CMAKE_BINARY_DIR})
add_test(NAME xvfb_stop COMMAND ${HEWMARK_XVFB} stop ${CMAKE_BINARY_DIR})
set_tests_properties(xvfb_start PROPERTIES FIXTURES_SETUP xserver TIMEOUT ${HEWMARK_TEST_DEADLINE})
set_tests_properties(xvfb_stop PROPERTIES FIXTURES_CLEANUP xserver TIMEOUT ${HEWMARK_TEST_DEADLINE})
# A window read back from the server shows whatever lies over it there, and the other window tests
# open and close windows all the time; the tests that read the screen get a server of their own.
set(HEWMARK_SCREEN_SERVER ${CMAKE_BINARY_DIR}/screen-server)
file(MAKE_DIRECTORY ${HEWMARK_SCREEN_SERVER})
add_test(NAME xvfb_screen_start COMMAND ${HEWMARK_XVFB} start ${HEWMARK_SCREEN_SERVER})
add_test(NAME xvfb_screen_stop COMMAND ${HEWMARK_XVFB} stop ${HEWMARK_SCREEN_SERVER})
set_tests_properties(xvfb_screen_start PROPERTIES FIXTURES_SETUP screenserver TIMEOUT ${HEWMARK_TEST_DEADLINE})
set_tests_properties(xvfb_screen_stop PROPERTIES FIXTURES_CLEANUP screenserver TIMEOUT ${HEWMARK_TEST_DEADLINE})
add_test(NAME xvfb_two_trees COMMAND ${CMAKE_SOURCE_DIR}/scripts/tests/xvfb_two_trees.sh)
set_tests_properties(xvfb_two_trees PROPERTIES TIMEOUT ${HEWMARK_TEST_DEADLINE})

# The validation layer joins through the loader's environment, so the program under test enables
# no layer itself. The layer prints what it finds, objects still alive when their device goes
# included, and ctest fails the test on that line whatever its exit code.
set(HEWMARK_VALIDATION_ENVIRONMENT "VK_INSTANCE_LAYERS=VK_LAYER_KHRONOS_validation")
if(HEWMARK_SANITIZE)
  # The loader unloads the driver when its instance goes, and the leak checker, running at exit,
  # can then no longer name the driver's allocations that outlive the instance, so the driver's
  # suppression cannot match them. Loaded first, in the tests and in the programs they start, the
  # driver stays; the sanitizer's runtime then no longer comes first, which it accepts when told.
  file(READ ${HEWMARK_LAVAPIPE_ICD} _hewmark_lavapipe_icd_text)
  string(JSON _hewmark_lavapipe_library GET "${_hewmark_lavapipe_icd_text}" ICD library_path)
  list(APPEND HEWMARK_VALIDATION_ENVIRONMENT "LD_PRELOAD=${_hewmark_lavapipe_library}"
    "ASAN_OPTIONS=verify_asan_link_order=0")
endif()
set(HEWMARK_VALIDATION_FAILURE "Validation Error")

function(hewmark_tests module)
  cmake_parse_arguments(ARG "NEEDS_DISPLAY;VULKAN_VALIDATION;READS_SCREEN" "NAME" "LINKS;SOURCES" ${ARGN})
  set(target ${module}_tests)
  if(ARG_NAME)
    set(target ${ARG_NAME})
  endif()
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} hewmark_testsupport hewmark_test_main GTest::gmock GTest::gtest)
  hewmark_check_dependencies(program ${module} ${target} "")
  # Two thirds of a cold build is test sources, nearly all of it optimising code that runs once;
  # measured, -Og compiles a test file in three quarters of the time of -O2 and keeps it
  # debuggable. (A shared precompiled header of gtest and gmock was tried: at 140 MB, loading it
  # cost more than parsing the headers.) The libraries under test keep the build type's flags.
  target_compile_options(${target} PRIVATE -Og)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Every case ctest starts runs in a child of the program's runner, which fails a run that ended
  # before gtest had finished it (an exit under a test), whatever its exit code said, and one that
  # outlived the runner's deadline.
  set(environment ${HEWMARK_TEST_ENVIRONMENT} HEWMARK_CASE_IN_CHILD=1 HEWMARK_CASE_DEADLINE=${HEWMARK_CASE_DEADLINE})
  set(properties "")
  set(launcher env)
  if(ARG_READS_SCREEN)
    list(APPEND properties FIXTURES_REQUIRED screenserver RESOURCE_LOCK screen)
    set(launcher ${HEWMARK_XVFB} run ${HEWMARK_SCREEN_SERVER} env)
  elseif(ARG_NEEDS_DISPLAY)
    list(APPEND properties FIXTURES_REQUIRED xserver)
    set(launcher ${HEWMARK_XVFB} run ${CMAKE_BINARY_DIR} env)
  else()
    list(APPEND environment "SDL_VIDEODRIVER=dummy")
  endif()
  if(ARG_VULKAN_VALIDATION)
    list(APPEND environment ${HEWMARK_VALIDATION_ENVIRONMENT})
    list(APPEND properties FAIL_REGULAR_EXPRESSION "${HEWMARK_VALIDATION_FAILURE}")
  endif()
  # The environment reaches the tests through env(1) as their launcher: a list handed to the
  # ENVIRONMENT property does not survive the discovery's layers of list expansion.
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${launcher} ${environment})
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties} TIMEOUT ${HEWMARK_TEST_DEADLINE})
endfunction()

function(hewmark_validated_vulkan_test name)
  cmake_parse_arguments(ARG "WILL_FAIL" "" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND env ${HEWMARK_TEST_ENVIRONMENT} ${HEWMARK_VALIDATION_ENVIRONMENT}
    SDL_VIDEODRIVER=dummy ${ARG_COMMAND} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${HEWMARK_VALIDATION_FAILURE}"
    TIMEOUT ${HEWMARK_TEST_DEADLINE})
  if(ARG_WILL_FAIL)
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()

# Benchmarks are built with everything else and run on demand from build/bench.
function(hewmark_benchmark name)
  cmake_parse_arguments(ARG "" "" "LINKS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  hewmark_check_dependencies(program - ${name} "")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
