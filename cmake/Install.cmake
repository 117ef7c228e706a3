# SPDX-License-Identifier: GPL-3.0-or-later
# The installed layout, by the freedesktop and Debian conventions:
#   bin/                                  pulvaris, pulvaris-cast
#   share/pulvaris/                       the databases, pulvaris.ini, the tunes
#   share/applications/                   <app id>.desktop
#   share/icons/hicolor/scalable/apps/    <app id>.svg
#   share/metainfo/                       <app id>.metainfo.xml
#   share/man/man1/                       pulvaris.1.gz, pulvaris-cast.1.gz
#   share/doc/pulvaris/                   copyright

install(TARGETS pulvaris pulvaris-cast RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES
        ${PULVARIS_APP_DIR}/geom.mdb ${PULVARIS_APP_DIR}/engl.mdb ${PULVARIS_APP_DIR}/germ.mdb
        ${PULVARIS_APP_DIR}/carmina.mid ${PULVARIS_APP_DIR}/carmina2.mid
    DESTINATION ${PULVARIS_INSTALL_APP_DIR})

# Installed, the databases are the package's: the configuration keeps edited descriptions in
# the user's data folder.
file(READ ${PROJECT_SOURCE_DIR}/resources/pulvaris.ini PULVARIS_INI)
string(REPLACE "\nedits=file" "\nedits=user" PULVARIS_INSTALLED_INI "${PULVARIS_INI}")
if(PULVARIS_INSTALLED_INI STREQUAL PULVARIS_INI)
    message(FATAL_ERROR "resources/pulvaris.ini has no line edits=file to switch for installing")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/install/pulvaris.ini "${PULVARIS_INSTALLED_INI}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/resources/pulvaris.ini)
install(FILES ${CMAKE_BINARY_DIR}/install/pulvaris.ini DESTINATION ${PULVARIS_INSTALL_APP_DIR})

set(PULVARIS_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${PULVARIS_DESKTOP_DIR}/${PULVARIS_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PULVARIS_DESKTOP_DIR}/${PULVARIS_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# AppStream wants the screenshot as an address on the web: the committed picture where the
# repository's files are published.
set(PULVARIS_FILES_URL "https://raw.githubusercontent.com/pulvaris/pulvaris/main" CACHE STRING
    "Web address under which the repository's files are published as they are")
set(PULVARIS_SCREENSHOT_URL ${PULVARIS_FILES_URL}/resources/screenshots/reading.png)
configure_file(${PULVARIS_DESKTOP_DIR}/${PULVARIS_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/desktop/${PULVARIS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${PULVARIS_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are installed compressed, as Debian's policy asks.
set(PULVARIS_MAN_PAGES)
foreach(page pulvaris.1 pulvaris-cast.1)
    set(output ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/resources/man/${page} > ${output}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/man/${page}
        COMMENT "Compressing the manual page ${page}")
    list(APPEND PULVARIS_MAN_PAGES ${output})
endforeach()
add_custom_target(manpages ALL DEPENDS ${PULVARIS_MAN_PAGES})
install(FILES ${PULVARIS_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence statement where Debian keeps it for every package.
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pulvaris)
