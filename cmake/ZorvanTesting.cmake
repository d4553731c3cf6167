# Test helpers: each folder under tests/ adds its tests with these.
set(ZORVAN_TEST_ENV
    "QML_IMPORT_PATH=${QT_QML_OUTPUT_DIRECTORY}"
    "QT_QPA_PLATFORM=offscreen"
    "QT_QUICK_CONTROLS_STYLE=org.zorvan.desktop"
    "QT_STYLE_OVERRIDE=Fusion"
    "XDG_DATA_DIRS=${CMAKE_BINARY_DIR}/share:/usr/local/share:/usr/share"
    "LANG=C.UTF-8"
    "LANGUAGE="
    "LC_ALL="
    "QT_LOGGING_RULES=qt.qpa.*=false")
if(ZORVAN_SANITIZE)
    # Each run stops at its first report, leaks included, so that the test
    # fails on it; the suppression lists name only reports inside Qt and the
    # system libraries.  Qt is built without frame pointers, so a stack that
    # passes through it may end early: run the test by hand with
    # fast_unwind_on_malloc=0 added to ASAN_OPTIONS for the whole of it.
    set(supp ${PROJECT_SOURCE_DIR}/tests/sanitizers)
    # An allocation larger than the machine can give fails as it does
    # without the sanitizer, with a null pointer, rather than ending the run:
    # Qt's painted items ask for a picture of their whole size, however huge.
    set(asan detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:allocator_may_return_null=1)
    set(others
        "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${supp}/ubsan.supp")
    list(APPEND ZORVAN_TEST_ENV "ASAN_OPTIONS=${asan}" ${others})
endif()
set(ZORVAN_TEST_COMMON_DIR ${PROJECT_SOURCE_DIR}/tests/common CACHE INTERNAL "")
set(ZORVAN_TEST_ENV "${ZORVAN_TEST_ENV}" CACHE INTERNAL "")

# zorvan_add_quick_test(<name> <dir with tst_*.qml> [LIBS ...])
# A QtQuickTest runner on a QApplication (the widget style paints StyleItem).
function(zorvan_add_quick_test name dir)
    cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
    add_executable(${name} ${ZORVAN_TEST_COMMON_DIR}/quicktestmain.cpp)
    target_compile_definitions(${name} PRIVATE
        ZORVAN_QUICK_TEST_NAME="${name}" ZORVAN_QUICK_TEST_DIR="${dir}"
        ZORVAN_QML_IMPORT_PATH="${QT_QML_OUTPUT_DIRECTORY}")
    target_link_libraries(${name} PRIVATE Qt6::QuickTest Qt6::Widgets Qt6::Quick Qt6::QuickControls2 ${arg_LIBS})
    add_dependencies(${name} org_zorvan_desktop)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZORVAN_TEST_ENV}")
endfunction()

# zorvan_add_cpp_test(<name> <sources...> [LIBS ...])
function(zorvan_add_cpp_test name)
    cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBS})
    target_compile_definitions(${name} PRIVATE
        ZORVAN_QML_IMPORT_PATH="${QT_QML_OUTPUT_DIRECTORY}"
        ZORVAN_BUILD_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZORVAN_TEST_ENV}")
endfunction()


# zorvan_keep_libraries_mapped(<target>)
# For a test that draws through OpenGL: under the sanitizers the libraries it
# loaded stay mapped to its end, so that the leak check can name the system
# driver's frames (tests/common/keepmapped.cpp).
function(zorvan_keep_libraries_mapped target)
    if(ZORVAN_SANITIZE)
        target_sources(${target} PRIVATE ${ZORVAN_TEST_COMMON_DIR}/keepmapped.cpp)
    endif()
endfunction()
