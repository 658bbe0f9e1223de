# Run by CPack once it has installed the package's files in its staging
# folder, before it makes the package: Debian keeps its games in /usr/games,
# so the program moves there from the usr/bin that every other install uses.
# It finds its data (share/tessivo2/...) from either folder, and the desktop
# entry names it without a folder, found on the PATH. It is stripped as
# Debian's packaging tools strip programs: the symbols, and the compiler's
# notes (.comment, .note) that serve no one at run time.
# Other packages (cpack -G TGZ, say) keep the layout of every install.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB_RECURSE tessivo_programs LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/tessivo2" "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/tessivo2")
if(NOT tessivo_programs)
  message(FATAL_ERROR "No usr/bin/tessivo2 in ${CPACK_TEMPORARY_DIRECTORY} to move to usr/games")
endif()
foreach(program IN LISTS tessivo_programs)
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/tessivo2")
  execute_process(COMMAND ${CPACK_TESSIVO_STRIP} --remove-section=.comment --remove-section=.note
                          "${usr}/games/tessivo2"
                  RESULT_VARIABLE stripped)
  if(NOT stripped EQUAL 0)
    message(FATAL_ERROR "${CPACK_TESSIVO_STRIP} could not strip ${usr}/games/tessivo2")
  endif()
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
