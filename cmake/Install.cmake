# What `cmake --install` puts beside the program (which src/ installs into
# bin/): the desktop entry, the AppStream metainfo, the icon at the usual
# sizes, the manual page, the sample pictures, and the copyright and change
# log in the documentation folder. Every desktop file is named after one id.
# The Debian package (cmake/Package.cmake) is made of exactly these files,
# with the program in /usr/games.
include(GNUInstallDirs)

set(TESSIVO_APP_ID org.example.tessivo)
set(TESSIVO_DATA ${PROJECT_SOURCE_DIR}/data)
# Folders made by the install are readable by everyone whatever the umask of
# whoever installs (the package's folders too).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(FILES ${TESSIVO_DATA}/${TESSIVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TESSIVO_DATA}/${TESSIVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and change logs are kept compressed, as Debian wants them:
# gzip -9n, without the name and time stamp, so the same text always gives
# the same file.
set(TESSIVO_COMPRESSED)
function(tessivo_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
  set(TESSIVO_COMPRESSED ${TESSIVO_COMPRESSED} ${output} PARENT_SCOPE)
endfunction()
tessivo_gzip(${TESSIVO_DATA}/tessivo2.6 ${CMAKE_BINARY_DIR}/data/tessivo2.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/data/tessivo2.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence in the machine-readable form Debian reads, and the change log.
tessivo_gzip(${TESSIVO_DATA}/changelog ${CMAKE_BINARY_DIR}/data/changelog.gz)
install(FILES ${TESSIVO_DATA}/copyright ${CMAKE_BINARY_DIR}/data/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessivo2)
add_custom_target(tessivo_compressed ALL DEPENDS ${TESSIVO_COMPRESSED})

# The sample pictures: an installed game with nothing else to open starts on
# them, and finds them as share/tessivo2/pictures beside its bin/ folder (or
# the package's games/).
file(GLOB TESSIVO_SAMPLE_PICTURES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/pictures/*.jpg ${PROJECT_SOURCE_DIR}/pictures/*.bmp)
install(FILES ${TESSIVO_SAMPLE_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessivo2/pictures)

# The icon: the drawing itself for scalable use, and PNG renderings of it for
# the fixed sizes that menus and docks ask for, made at build time. The game
# itself carries its icon compiled in, so building only the game (as play.sh
# does) needs no renderer; building everything does.
install(FILES ${TESSIVO_DATA}/tessivo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TESSIVO_APP_ID}.svg)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(STATUS "rsvg-convert not found (Debian package librsvg2-bin): the icons cannot be rendered")
endif()
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}/${TESSIVO_APP_ID}.png)
  if(RSVG_CONVERT)
    set(render COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${TESSIVO_DATA}/tessivo.svg)
  else()
    set(render
      COMMAND ${CMAKE_COMMAND} -E echo "rsvg-convert is needed to render the icon (Debian package librsvg2-bin)."
      COMMAND ${CMAKE_COMMAND} -E false)
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}
    ${render}
    DEPENDS ${TESSIVO_DATA}/tessivo.svg
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tessivo_icons ALL DEPENDS ${icon_pngs})

if(TESSIVO_TESTS)
  # Installs into a scratch prefix and checks what arrives there.
  add_test(NAME install_check
    COMMAND ${PROJECT_SOURCE_DIR}/tests/install-check.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
endif()
