# Shared compile flags for every target of the project.
add_library(lumbrook_flags INTERFACE)
target_compile_options(lumbrook_flags INTERFACE -Wall -Wextra -Wshadow -Woverloaded-virtual -Wpedantic)
if(EMSCRIPTEN)
  # EM_ASM's JavaScript names its arguments $0, $1, ..., which -Wpedantic would refuse.
  target_compile_options(lumbrook_flags INTERFACE -Wno-dollar-in-identifier-extension)
endif()
if(LUMBROOK_WERROR)
  target_compile_options(lumbrook_flags INTERFACE -Werror)
endif()
if(LUMBROOK_SANITIZE)
  # float-cast-overflow is not part of GCC's "undefined": a float too large for its integer is
  # checked explicitly.
  set(LUMBROOK_SANITIZERS address,undefined,float-cast-overflow)
  target_compile_options(lumbrook_flags INTERFACE -fsanitize=${LUMBROOK_SANITIZERS} -fno-omit-frame-pointer
                         -fno-sanitize-recover=all)
  target_link_options(lumbrook_flags INTERFACE -fsanitize=${LUMBROOK_SANITIZERS})
endif()
if(LUMBROOK_FUZZ)
  # libFuzzer instruments every library the fuzz targets link; the targets add -fsanitize=fuzzer.
  # clang 14 cannot assemble its function-type check together with the coverage instrumentation
  # in coroutines, so that one check is left out.
  target_compile_options(lumbrook_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                         -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  target_link_options(lumbrook_flags INTERFACE -fsanitize=address,undefined)
endif()
