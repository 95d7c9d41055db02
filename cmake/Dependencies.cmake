# Every third-party library comes from Debian packages; nothing is downloaded.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  # The debug information names the build folder ".", so ccache may serve one clone's objects to a
  # clone in another folder (with CCACHE_BASEDIR, as scripts/build.sh sets it).
  add_compile_options(-fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)
endif()

find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
if(CAROM_TESTS)
  find_package(GTest REQUIRED)
endif()
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(box2d REQUIRED)
find_package(OpenAL REQUIRED)
if(CAROM_BENCH)
  find_package(benchmark REQUIRED)
endif()
