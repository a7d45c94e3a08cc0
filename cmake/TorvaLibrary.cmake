# One static library per subsystem folder; every .cpp in the folder belongs to it,
# so adding a module needs no edit here.
function(torva_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  file(GLOB resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
    file(WRITE ${sources} "// ${name} has no modules yet.\n")
  endif()
  add_library(${name} STATIC ${sources} ${headers} ${resources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_target_properties(${name} PROPERTIES AUTORCC ON)
endfunction()

# One GoogleTest executable per library: every .cpp in tests/<folder>, run by CTest in
# SHARDS processes (GoogleTest's own sharding) rather than one process per test: starting
# a sanitized Qt program costs more than most tests do. Every shard sets up the suite's
# application afresh, so tests stay independent of the order they run in. Each process
# may take SECONDS (some three times what it takes on a loaded machine), so a hang fails
# in minutes; the desktop tests read the limit (TORVA_TEST_SECONDS) to end their own
# waits before it.
# intercept_tls_get_addr=0: the sanitizer runtime's __tls_get_addr interceptor makes
# LeakSanitizer's tracer crash at exit once Qt's print plugins have created
# thread-local storage in dynamically loaded libraries.
function(torva_test_suite folder shards seconds)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/MessageRecorder.cpp)
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARGN} Qt6::Test GTest::gtest)
  # The sanitizers watch the program's code; the tests' own code is compiled without
  # them, which spares a third of its compile time.
  if(TORVA_SANITIZE)
    target_compile_options(${exe} PRIVATE -fno-sanitize=all)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${folder}/${shard} COMMAND env QT_QPA_PLATFORM=offscreen
      LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp
      ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
      GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${shard} TORVA_TEST_SECONDS=${seconds}
      $<TARGET_FILE:${exe}> --gtest_brief=1)
    set_tests_properties(${folder}/${shard} PROPERTIES LABELS ${folder} TIMEOUT ${seconds})
  endforeach()
endfunction()
