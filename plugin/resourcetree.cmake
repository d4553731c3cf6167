# Compiles one resource tree with rcc and drops the self-registering static
# object rcc appends, so that the module initialiser alone decides when the
# tree is registered and unregistered.
#   -DRCC=<rcc> -DQRC=<input.qrc> -DNAME=<tree name> -DOUT=<output.cpp>
execute_process(COMMAND "${RCC}" --name "${NAME}" -o "${OUT}.tmp" "${QRC}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "rcc failed for ${QRC}")
endif()
file(READ "${OUT}.tmp" text)
string(FIND "${text}" "namespace {\n   struct initializer" cut)
if(cut EQUAL -1)
    message(FATAL_ERROR "unexpected rcc output for ${QRC}: no initializer block")
endif()
string(SUBSTRING "${text}" 0 ${cut} text)
file(WRITE "${OUT}" "${text}")
file(REMOVE "${OUT}.tmp")
