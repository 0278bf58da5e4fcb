# Fails when a text of the program has no finished translation in one of the
# languages, or a translation is left over for a text the program no longer
# has: lupdate runs over the program's sources into copies of the .ts files,
# which must then hold nothing unfinished, vanished or empty.
#   cmake -DLUPDATE=... -DSOURCES_LIST=... -DTS_FILES=a.ts;b.ts -DWORK=dir
#         "-DOPTIONS=..." -P check_translations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK}/${name})
    configure_file(${ts} ${copy} COPYONLY)
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES_LIST} -ts ${copy}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        string(APPEND faults "${name}: lupdate failed: ${errors}\n")
        continue()
    endif()
    file(READ ${copy} content)
    foreach(kind unfinished vanished obsolete)
        string(REGEX MATCHALL "type=\"${kind}\"" marks "${content}")
        list(LENGTH marks count)
        if(count GREATER 0)
            string(APPEND faults "${name}: ${count} ${kind} text(s)\n")
        endif()
    endforeach()
    string(REGEX MATCHALL "<translation></translation>|<numerusform></numerusform>" empty "${content}")
    list(LENGTH empty count)
    if(count GREATER 0)
        string(APPEND faults "${name}: ${count} empty translation(s)\n")
    endif()
    # The sources without a finished translation, by name, for the report.
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*<translation type=\"(unfinished|vanished|obsolete)\"" open "${content}")
    foreach(message ${open})
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${message}")
        string(APPEND faults "  ${name}: \"${text}\"\n")
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Translations not up to date with the sources "
                        "(cmake --build BUILD --target update_translations, then translate):\n${faults}")
endif()
message(STATUS "Every text translated in: ${TS_FILES}")
