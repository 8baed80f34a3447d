# One function for each kind of thing that the suite builds. Each takes what it finds in the calling folder:
#
#   include/        public headers             resources/      embedded as :/<name>/...
#   src/            everything else            translations/   <anything>_{ja,de,fr}.ts, see scripts/translate
#   tests/          see pictavo_add_test       data/           copied into the program folder
#                                              defaults.ini    settings that show through until overwritten
#
# Options of libraries, plug-ins and programs:
#   WIDGETS           links Qt Widgets and PlatformUi; without it there is Qt Core and Platform
#   NO_QT             links neither Qt nor Platform
#   LINKS ...         libraries that the public headers need
#   PRIVATE_LINKS ... libraries that only the sources need
#   SOURCES ...       takes these files instead of src/ and include/
#   TEST_ONLY         built for tests into build/test-bin/ and never installed
#
# The code is compiled in the object library <name>_objects: give that target further compile options, and link a test
# with it in place of <name> to reach what is not exported.

set(PICTAVO_PROGRAM_DIR "${CMAKE_BINARY_DIR}/bin")
set(PICTAVO_TEST_DIR "${CMAKE_BINARY_DIR}/test-bin")
set(PICTAVO_LANGUAGES ja de fr)

# Everything that is installed: no tests and no benchmarks.
add_custom_target(suite)

function(_pictavo_find_sources out)
    set(patterns "")
    foreach(folder ${ARGN})
        list(APPEND patterns "${folder}/*.cpp" "${folder}/*.h")
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Embeds resources/ and the compiled translations. Sets `has_translations` in the caller.
function(_pictavo_embed_resources name target root)
    set(entries "")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${root}/resources/*")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH alias "${root}/resources" "${file}")
        string(APPEND entries "<file alias=\"${name}/${alias}\">${file}</file>\n")
    endforeach()

    set(has_translations 0 PARENT_SCOPE)
    foreach(language IN LISTS PICTAVO_LANGUAGES)
        file(GLOB texts CONFIGURE_DEPENDS "${root}/translations/*_${language}.ts")
        if(texts)
            set(compiled "${CMAKE_CURRENT_BINARY_DIR}/${name}_${language}.qm")
            add_custom_command(OUTPUT "${compiled}" DEPENDS ${texts} VERBATIM
                               COMMAND Qt6::lrelease -silent ${texts} -qm "${compiled}")
            string(APPEND entries "<file alias=\"translations/${name}_${language}.qm\">${compiled}</file>\n")
            list(APPEND files "${compiled}")
            set(has_translations 1 PARENT_SCOPE)
        endif()
    endforeach()

    if(files)
        set(stem "${CMAKE_CURRENT_BINARY_DIR}/${name}_resources")
        file(CONFIGURE OUTPUT "${stem}.qrc" CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)
        add_custom_command(OUTPUT "${stem}.cpp" DEPENDS "${stem}.qrc" ${files} VERBATIM
                           COMMAND Qt6::rcc --format-version 1 --no-zstd --name ${name} -o "${stem}.cpp" "${stem}.qrc")
        set_source_files_properties("${stem}.cpp" PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE "${stem}.cpp")
    endif()
endfunction()

# Puts `file`, which may be generated, into the program folder as `destination` whenever `target` is built.
function(pictavo_add_data target file destination)
    set(copy "${PICTAVO_PROGRAM_DIR}/${destination}")
    add_custom_command(OUTPUT "${copy}" DEPENDS "${file}" VERBATIM COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${copy}")
    # A target of its own, since a deliverable whose code lies in its object library compiles nothing that would
    # wait for the copy.
    if(NOT TARGET ${target}_data)
        add_custom_target(${target}_data)
        add_dependencies(${target} ${target}_data)
    endif()
    target_sources(${target}_data PRIVATE "${copy}")
    get_filename_component(folder "./${destination}" DIRECTORY)
    install(FILES "${copy}" DESTINATION "${folder}")
endfunction()

function(_pictavo_add_folder_data name)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/data" "data/*")
    foreach(file IN LISTS files)
        pictavo_add_data(${name} "${CMAKE_CURRENT_SOURCE_DIR}/data/${file}" "${file}")
    endforeach()
    file(GLOB defaults CONFIGURE_DEPENDS "defaults.ini")
    if(defaults)
        pictavo_add_data(${name} "${defaults}" "defaults/${name}.ini")
    endif()
endfunction()

function(_pictavo_place target folder)
    # Everything finds its libraries beside itself, also in a copy of the program folder; what is built for tests
    # alone also finds them in the program folder. The build uses the same run path as the installed copy: one that
    # CMake works out lists empty entries, which would load libraries from the current folder.
    set(run_path "$ORIGIN")
    if(folder STREQUAL PICTAVO_TEST_DIR)
        list(APPEND run_path "$ORIGIN/../bin")
    endif()
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${folder}" RUNTIME_OUTPUT_DIRECTORY "${folder}"
        BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${run_path}")
endfunction()

# Compiles the calling folder into <name>_objects. Sets `public_links` in the caller.
function(_pictavo_add_objects name)
    cmake_parse_arguments(ARG "WIDGETS;NO_QT;TEST_ONLY" "" "LINKS;PRIVATE_LINKS;SOURCES" ${ARGN})
    set(objects ${name}_objects)
    set(sources ${ARG_SOURCES})
    if(NOT sources)
        _pictavo_find_sources(sources src include)
    endif()
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/src/main.cpp")
    add_library(${objects} OBJECT ${sources})
    target_include_directories(${objects} PUBLIC include src PRIVATE "${PROJECT_SOURCE_DIR}/platform/include")

    set(links ${ARG_LINKS})
    if(ARG_WIDGETS)
        list(APPEND links Qt6::Widgets Platform PlatformUi)
        target_precompile_headers(${objects} REUSE_FROM precompiled_widgets)
    elseif(NOT ARG_NO_QT)
        list(APPEND links Qt6::Core Platform)
        target_precompile_headers(${objects} REUSE_FROM precompiled_core)
    endif()
    list(REMOVE_ITEM links ${name})
    target_link_libraries(${objects} PUBLIC ${links} ${ARG_PRIVATE_LINKS})

    set(has_translations 0)
    if(NOT ARG_NO_QT)
        set_target_properties(${objects} PROPERTIES AUTOMOC ON AUTOGEN_PARALLEL 1 AUTOGEN_ORIGIN_DEPENDS OFF)
        if(NOT ARG_TEST_ONLY)
            _pictavo_embed_resources(${name} ${objects} "${CMAKE_CURRENT_SOURCE_DIR}")
        endif()
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/cmake/module.cpp.in" ${name}_module.cpp @ONLY)
    target_sources(${objects} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${name}_module.cpp")
    set(public_links ${links} PARENT_SCOPE)
endfunction()

# Makes the existing target `name` of its objects, and gives it its place in the program folder.
function(_pictavo_deliver name)
    _pictavo_add_objects(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE ${name}_objects INTERFACE ${public_links})
    target_include_directories(${name} INTERFACE include)
    if("TEST_ONLY" IN_LIST ARGN)
        _pictavo_place(${name} "${PICTAVO_TEST_DIR}")
    else()
        _pictavo_place(${name} "${PICTAVO_PROGRAM_DIR}")
        _pictavo_add_folder_data(${name})
        add_dependencies(suite ${name})
        install(TARGETS ${name} DESTINATION .)
    endif()
endfunction()

# The shared library lib<name>.so, whether it is linked or loaded by name.
function(pictavo_add_library name)
    add_library(${name} SHARED)
    _pictavo_deliver(${name} ${ARGN})
endfunction()

# The plug-in <name>.<extension>.
function(pictavo_add_plugin name extension)
    add_library(${name} MODULE)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".${extension}")
    _pictavo_deliver(${name} ${ARGN})
endfunction()

# The loader looks each symbol of a program up in its libraries one after another: first those that the program
# names, then those that these name in turn. A program names first the libraries whose symbols the binding at its
# start looks for most, so that each search ends after a few libraries instead of passing every library of Qt and the
# suite: Qt Core and the C++ library, and for a program with windows, Qt Gui and the libraries whose symbols Qt Gui
# and what it loads bind most (ICU, X11, libpng, HarfBuzz, FreeType, D-Bus, systemd). They come in the order in which
# the loader meets them anyway, and only those that Qt Core or Qt Gui load are named, so that a program loads the same
# libraries as before and only the order of the search changes; a test of the program folder checks both. A start
# that loads Qt Gui then takes some 8 % fewer instructions.

# Sets `out` to the files of the libraries that `library` loads whose names begin with one of the `stems`, in the
# order of the stems.
function(_pictavo_loaded_libraries out library)
    get_target_property(file ${library} LOCATION)
    execute_process(COMMAND ldd "${file}" OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE failed)
    set(found "")
    if(NOT failed)
        foreach(stem IN LISTS ARGN)
            if(listing MATCHES "[ \t](${stem}\\.so[.0-9]*) => ([^ \t\n]+)")
                list(APPEND found "${CMAKE_MATCH_2}")
            endif()
        endforeach()
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

set(PICTAVO_CORE_FIRST "")
set(PICTAVO_GUI_FIRST "")
get_target_property(_pictavo_qt_core Qt6::Core LOCATION)
get_target_property(_pictavo_qt_gui Qt6::Gui LOCATION)
if(EXISTS "${_pictavo_qt_core}" AND EXISTS "${_pictavo_qt_gui}")
    _pictavo_loaded_libraries(_pictavo_core_first Qt6::Core libicui18n libicuuc)
    _pictavo_loaded_libraries(_pictavo_gui_first Qt6::Gui libicui18n libicuuc libX11 libpng16 libharfbuzz libfreetype
                              libdbus-1 libsystemd)
    list(APPEND PICTAVO_CORE_FIRST "${_pictavo_qt_core}" -lstdc++ ${_pictavo_core_first})
    list(APPEND PICTAVO_GUI_FIRST "${_pictavo_qt_core}" -lstdc++ "${_pictavo_qt_gui}" ${_pictavo_gui_first})
endif()

# Whether `goal` is among the libraries that the targets `ARGN` link, directly or through others.
function(_pictavo_reaches out goal)
    set(seen "")
    set(pending ${ARGN})
    while(pending)
        list(POP_FRONT pending target)
        if(target STREQUAL goal)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        if(target IN_LIST seen OR NOT TARGET ${target})
            continue()
        endif()
        list(APPEND seen ${target})
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(links ${target} ${property})
            if(links)
                list(FILTER links EXCLUDE REGEX "^\\$<")
                list(APPEND pending ${links})
            endif()
        endforeach()
    endwhile()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# Names the libraries that come first for `target`; `draws` where it loads Qt Gui.
function(_pictavo_libraries_first target draws)
    if(draws)
        set(first ${PICTAVO_GUI_FIRST})
    else()
        set(first ${PICTAVO_CORE_FIRST})
    endif()
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${first} "LINKER:--pop-state")
endfunction()

# The program <name>. Its src/main.cpp stays out of <name>_objects, so that tests can link the rest.
function(pictavo_add_program name)
    add_executable(${name})
    if(NOT "TEST_ONLY" IN_LIST ARGN AND NOT "NO_QT" IN_LIST ARGN)
        if("WIDGETS" IN_LIST ARGN)
            _pictavo_libraries_first(${name} TRUE)
        else()
            _pictavo_libraries_first(${name} FALSE)
        endif()
    endif()
    if(NOT "SOURCES" IN_LIST ARGN)
        target_sources(${name} PRIVATE src/main.cpp)
    endif()
    _pictavo_deliver(${name} ${ARGN})
endfunction()

# Code of which each user gets a private copy. Users link <name>; its resources and translations come along.
function(pictavo_add_static_library name)
    _pictavo_add_objects(${name} ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# The test program of one deliverable, made of tests/*.cpp (sub-folders are for stand-ins and other programs that the
# tests use). `./check <name>` runs it. It lies in the program folder, so that plug-ins are found, but is not installed.
#   X11           each test gets an X server and a window manager of its own; without it, windows stay offscreen
#   LINKS ...     what it links; by default <name>
#   DEPENDS ...   targets that it loads or starts
#   SOURCES ...   takes these files instead of tests/*.cpp
function(pictavo_add_test name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "X11" "" "LINKS;DEPENDS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS tests/*.cpp tests/*.h)
    endif()
    if(NOT ARG_LINKS AND TARGET ${name})
        set(ARG_LINKS ${name})
    endif()
    set(test test_${name})
    add_executable(${test} ${ARG_SOURCES})
    target_link_libraries(${test} PRIVATE ${ARG_LINKS} TestSupport $<IF:$<BOOL:${ARG_X11}>,TestMainX11,TestMain>)
    target_compile_options(${test} PRIVATE ${PICTAVO_TEST_OPTIONS})
    target_precompile_headers(${test} REUSE_FROM precompiled_tests)
    _pictavo_embed_resources(${test} ${test} "${CMAKE_CURRENT_SOURCE_DIR}/tests")
    _pictavo_place(${test} "${PICTAVO_PROGRAM_DIR}")
    if(ARG_DEPENDS)
        add_dependencies(${test} ${ARG_DEPENDS})
    endif()
    # The address sanitizer's runtime guesses the size of a thread's block of a library loaded by name from the 16
    # bytes before it, in the layout of an old C library. A block that starts 16 bytes into a page so makes the leak
    # check at exit read from a nonsense address and die. Without that guess the leak check still sees what these
    # blocks point to, since the loader allocates them.
    set(environment)
    if(PICTAVO_SANITIZERS MATCHES "address")
        set(environment ENVIRONMENT "ASAN_OPTIONS=intercept_tls_get_addr=0")
    endif()
    gtest_discover_tests(${test} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 300 ${environment})
    # The whole program at once, its cases in a new order each time, so that no case leans on what another left.
    add_test(NAME "${name}:whole" COMMAND ${test} --gtest_shuffle)
    set_tests_properties("${name}:whole" PROPERTIES LABELS ${name} TIMEOUT 900 COST 1000 ${environment})
endfunction()

# The benchmark bench_<name>, made of bench/<name>.cpp. It lies in the program folder but is not installed.
function(pictavo_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "LINKS;DEPENDS" ${ARGN})
    add_executable(bench_${name} "${PROJECT_SOURCE_DIR}/bench/${name}.cpp")
    # Names the libraries that come first as the programs whose work it measures do, where it links the suite's libraries.
    # Whether it loads Qt Gui, its links do not tell: a library that only some uses need is linked along and left out
    # where nothing calls it. So a benchmark names only those that every user of Platform loads.
    _pictavo_reaches(suite Platform ${ARG_LINKS})
    if(suite)
        _pictavo_libraries_first(bench_${name} FALSE)
    endif()
    target_link_libraries(bench_${name} PRIVATE ${ARG_LINKS})
    _pictavo_place(bench_${name} "${PICTAVO_PROGRAM_DIR}")
    if(ARG_DEPENDS)
        add_dependencies(bench_${name} ${ARG_DEPENDS})
    endif()
endfunction()
