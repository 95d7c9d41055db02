# Address and undefined-behaviour sanitizers for the whole build (the second CI build). Line tables
# (-g1) and the frame pointer keep file:line in every trace they print; full debug information
# would add a tenth to the build and a third to its size on disk. Left unoptimised: -O1 runs the sanitized
# tests about a quarter faster but more than doubles the time to compile them, a poor trade on CI's
# two cores.
if(CAROM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -g1 -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
