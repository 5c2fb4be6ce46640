# Every target links lks_flags: one place for the language level, the warnings
# and the sanitizer switch.
add_library(lks_flags INTERFACE)
target_compile_features(lks_flags INTERFACE cxx_std_20)
target_compile_options(lks_flags INTERFACE -Wall -Wextra)
target_compile_definitions(lks_flags INTERFACE
  QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)
if(LKS_SANITIZE)
  target_compile_options(lks_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(lks_flags INTERFACE -fsanitize=address,undefined)
endif()
