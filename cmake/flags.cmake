# Every target links lks_flags: one place for the language level, the warnings
# and the sanitizer switches.
add_library(lks_flags INTERFACE)
target_compile_features(lks_flags INTERFACE cxx_std_20)
target_compile_options(lks_flags INTERFACE -Wall -Wextra)
target_compile_definitions(lks_flags INTERFACE
  QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
# A sanitizer report stops the program (no recovery), so a test or a fuzz run
# that meets one fails.
if(LKS_SANITIZE OR LKS_BUILD_FUZZ)
  target_compile_options(lks_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(lks_flags INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz targets need every library they call compiled with the coverage
# hooks libFuzzer steers by; only clang has them.
if(LKS_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LKS_BUILD_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(lks_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
