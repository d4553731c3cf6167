# Runs lupdate over the style's documents into the catalogues' sources.
#   -DLUPDATE=<lupdate> -DTS_DIR=<folder of the .ts files>
#   -DLANGUAGES=<a|b> -DDOCUMENTS=<documents, |-separated>
#   -DCHECK_DIR=<folder>: update copies made there and fail unless lupdate
#   changed nothing and every message is translated (the suite's check);
#   without it the .ts files themselves are updated.
string(REPLACE "|" ";" LANGUAGES "${LANGUAGES}")
string(REPLACE "|" ";" DOCUMENTS "${DOCUMENTS}")
set(targets)
foreach(lang IN LISTS LANGUAGES)
    set(ts "${TS_DIR}/${lang}.ts")
    if(CHECK_DIR)
        file(MAKE_DIRECTORY "${CHECK_DIR}")
        file(COPY_FILE "${ts}" "${CHECK_DIR}/${lang}.ts")
        set(ts "${CHECK_DIR}/${lang}.ts")
    endif()
    list(APPEND targets "${ts}")
endforeach()

# No source locations: the catalogues change only when the texts do.
execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete ${DOCUMENTS} -ts ${targets}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
endif()

if(CHECK_DIR)
    foreach(lang IN LISTS LANGUAGES)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${TS_DIR}/${lang}.ts" "${CHECK_DIR}/${lang}.ts"
                        RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "${lang}.ts is not in step with the documents: "
                                "build the update_catalogues target and translate what it adds")
        endif()
        file(READ "${TS_DIR}/${lang}.ts" contents)
        if(contents MATCHES "type=\"unfinished\"")
            message(FATAL_ERROR "${lang}.ts has untranslated messages")
        endif()
    endforeach()
endif()
