# Compiler options, outside libraries that nearly everything uses, and the shared precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# A changed shared library does not make its users link again.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

option(PICTAVO_WARNINGS_FAIL "Treat compiler warnings as errors" ON)
set(PICTAVO_SANITIZERS "" CACHE STRING "The sanitizers to build with, as for -fsanitize")
option(PICTAVO_FUZZ "Build for libFuzzer (with clang): everything gets its coverage hooks, the fuzz targets its main" OFF)

# Pixel arithmetic must give the same bytes everywhere, so nothing is fused.
add_compile_options(-Wall -Wextra -fPIC -g1 -ffp-contract=off -fno-semantic-interposition)
if(PICTAVO_WARNINGS_FAIL)
    add_compile_options(-Werror)
endif()
if(PICTAVO_SANITIZERS)
    add_compile_options(-O1 -fsanitize=${PICTAVO_SANITIZERS} -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${PICTAVO_SANITIZERS})
    if(PICTAVO_FUZZ)
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
else()
    add_compile_options(-O2)
endif()

# mold 1.10 puts the empty unwinding entries that GCC leaves in some objects into the table that the unwinder
# searches, beside the function's own entry at the same address; a lookup that finds the empty one ends the process
# in place of unwinding it, so an exception thrown through such a function cannot be caught. With GCC the system's
# linker is used, which leaves them out.
find_program(PICTAVO_MOLD mold)
if(PICTAVO_MOLD AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg PrintSupport Test LinguistTools)
if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

# Makes the target `name`, whose precompiled headers other targets reuse.
function(_pictavo_add_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS;OPTIONS" ${ARGN})
    set(source "${CMAKE_BINARY_DIR}/precompiled.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
    list(TRANSFORM ARG_HEADERS REPLACE ".+" "<\\0>")
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(core_headers
    algorithm array atomic chrono cmath condition_variable functional map memory mutex optional ranges set span
    thread unordered_map variant vector
    QCoreApplication QDateTime QDir QFile QFileInfo QHash QLocale QObject QRect QString QStringList QTimer QUrl QVariant)
set(widget_headers ${core_headers} QApplication QBoxLayout QDialog QImage QLabel QPainter QPushButton QWidget qevent.h)

_pictavo_add_precompiled(precompiled_core HEADERS ${core_headers} LINKS Qt6::Core)
_pictavo_add_precompiled(precompiled_widgets HEADERS ${widget_headers} LINKS Qt6::Widgets)
if(BUILD_TESTING)
    # Tests spend their time in the libraries, so they are compiled for a quick build.
    set(PICTAVO_TEST_OPTIONS -O0)
    _pictavo_add_precompiled(precompiled_tests HEADERS ${widget_headers} gmock/gmock.h gtest/gtest.h support/printers.h
                             LINKS Qt6::Widgets GTest::gmock OPTIONS ${PICTAVO_TEST_OPTIONS})
    target_include_directories(precompiled_tests PRIVATE tests/support/include platform/include)
endif()
