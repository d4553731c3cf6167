# zorvan_layer_module(<target> URI <uri> [SOURCES ...] [QML_FILES ...] [RESOURCES ...]
#                     [LIBS ...] [DEPENDENCIES ...] [IMPORTS ...])
#
# One of the platform layers the style paints and themes with: a shared backing
# library <target> (tests link it directly) and its QML plugin <target>plugin,
# both built into the QML import tree and installed beside the style.
function(zorvan_layer_module target)
    cmake_parse_arguments(arg "" "URI" "SOURCES;QML_FILES;RESOURCES;LIBS;DEPENDENCIES;IMPORTS" ${ARGN})
    qt_add_library(${target} SHARED)
    # Pass on only the keywords that were given values.
    set(extra)
    foreach(keyword SOURCES QML_FILES RESOURCES DEPENDENCIES IMPORTS)
        if(arg_${keyword})
            list(APPEND extra ${keyword} ${arg_${keyword}})
        endif()
    endforeach()
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        PLUGIN_TARGET ${target}plugin
        ${extra})
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick ${arg_LIBS})
    # The native code qmlcachegen writes for the documents is used only inside
    # the library, as in a plugin: hidden, the classes and statics of its
    # functions need no look-up by the dynamic loader when the module is first
    # imported (over a thousand of them in a module of a few documents).
    foreach(file IN LISTS arg_QML_FILES)
        string(REGEX REPLACE "[/.]" "_" stem "${file}")
        set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${target}_${stem}.cpp"
            APPEND PROPERTY COMPILE_OPTIONS -fvisibility=hidden -fvisibility-inlines-hidden)
    endforeach()
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    # Small headers the layers share (common/).
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common)

    string(REPLACE "." "/" module_path "${arg_URI}")
    set(qml_dest "${ZORVAN_QML_INSTALL_DIR}/${module_path}")
    file(RELATIVE_PATH back "/${qml_dest}" "/${ZORVAN_LIB_INSTALL_DIR}")
    set_target_properties(${target}plugin PROPERTIES INSTALL_RPATH "$ORIGIN/${back}")
    install(TARGETS ${target} LIBRARY DESTINATION ${ZORVAN_LIB_INSTALL_DIR})
    install(TARGETS ${target}plugin LIBRARY DESTINATION ${qml_dest})
    install(FILES "${QT_QML_OUTPUT_DIRECTORY}/${module_path}/qmldir"
                  "${QT_QML_OUTPUT_DIRECTORY}/${module_path}/${target}.qmltypes"
            DESTINATION ${qml_dest})
endfunction()
