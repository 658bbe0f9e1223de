# What `cmake --install` puts beside the program (which src/ installs into
# bin/): the desktop entry, the AppStream metainfo, the icon at the usual
# sizes, the manual page and the sample pictures. Every desktop file is named
# after one id.
include(GNUInstallDirs)

set(TESSIVO_APP_ID org.example.tessivo)
set(TESSIVO_DATA ${PROJECT_SOURCE_DIR}/data)

install(FILES ${TESSIVO_DATA}/${TESSIVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TESSIVO_DATA}/${TESSIVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TESSIVO_DATA}/tessivo2.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The sample pictures: an installed game with nothing else to open starts on
# them, and finds them as share/tessivo2/pictures beside its bin/ folder.
file(GLOB TESSIVO_SAMPLE_PICTURES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/pictures/*.jpg ${PROJECT_SOURCE_DIR}/pictures/*.bmp)
install(FILES ${TESSIVO_SAMPLE_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessivo2/pictures)

# The icon: the drawing itself for scalable use, and PNG renderings of it for
# the fixed sizes that menus and docks ask for, made at build time.
install(FILES ${TESSIVO_DATA}/tessivo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TESSIVO_APP_ID}.svg)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to render the icon (Debian package librsvg2-bin).")
endif()
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}/${TESSIVO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${TESSIVO_DATA}/tessivo.svg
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
