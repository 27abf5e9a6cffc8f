# Instrumented builds, each in a build folder of its own: VOLIFORM_SANITIZE for the whole
# suite under AddressSanitizer and UndefinedBehaviorSanitizer (make test-asan), VOLIFORM_FUZZ
# for the libFuzzer targets of fuzz/ (make fuzz, Clang only). The flags reach every target
# of ours, so the core, the Qt layer and the tests are all checked; Qt and the other system
# libraries stay uninstrumented, which AddressSanitizer allows.
option(VOLIFORM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VOLIFORM_FUZZ "Build the libFuzzer targets of fuzz/ (Clang only)" OFF)

if(VOLIFORM_SANITIZE OR VOLIFORM_FUZZ)
  # Undefined behaviour stops the program like a memory error does, so a test fails on it.
  set(VOLIFORM_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                               -fno-omit-frame-pointer)
  add_compile_options(${VOLIFORM_SANITIZER_FLAGS})
  add_link_options(${VOLIFORM_SANITIZER_FLAGS})
endif()

if(VOLIFORM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VOLIFORM_FUZZ needs Clang (libFuzzer): configure with CXX=clang++")
  endif()
  # Coverage for the fuzzer's guidance in every object; only the fuzz targets link its main.
  # Optimised a little for speed, assertions kept: a failed one is a finding too.
  add_compile_options(-fsanitize=fuzzer-no-link -O1)
endif()
