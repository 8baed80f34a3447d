# Compiles through ccache, set up so that all work trees of one user share their objects. A header that changes
# while a compilation reads it keeps that result out of the cache, so that no object of the old header is stored
# under the new one.
find_program(PICTAVO_CCACHE ccache)
if(PICTAVO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros
        "${PICTAVO_CCACHE}")
endif()
