# Warnings for the whole tree, kept clean. Qt, GoogleTest and SQLCipher come in through imported
# targets, whose headers CMake includes as system headers, so only our own code warns.
# Left out: -Wnull-dereference, which GCC 12 raises after inlining inside Qt's and the standard
# library's headers (QString, QWidget::isVisible, istreambuf_iterator) where no pointer can be null;
# -Wconversion, which flags some seventy places, most of them exact float expectations in tests.
add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wduplicated-cond -Wlogical-op -Wimplicit-fallthrough
  $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
  $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>)

# Off by default, so a newer compiler's new warnings do not stop a developer's build; tools/test turns
# it on.
option(KESTRAV_WERROR "Treat compiler warnings as errors" OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${KESTRAV_WERROR})
