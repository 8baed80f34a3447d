# Compiles through ccache, set up so that all work trees of one user share their objects.
find_program(PICTAVO_CCACHE ccache)
if(PICTAVO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${PICTAVO_CCACHE}")
endif()
