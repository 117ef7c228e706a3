# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by scripts/package (cpack -G DEB) from what cmake --install lays out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pulvaris)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pulvaris authors")
set(PULVARIS_MAINTAINER "The Pulvaris authors" CACHE STRING
    "The package's maintainer, as \"Name <mail address>\"")
set(CPACK_PACKAGE_CONTACT ${PULVARIS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "geomantic divination in Croatian, English and German")
# Lines as they stand in the package's control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Pulvaris casts a geomantic chart for a question held in mind: four Mothers"
    "drawn at random, and the Daughters, Nieces, Witnesses and Judge formed from"
    "them. It reveals the fifteen figures point by point on a square house chart"
    "and shows an interpretation for every house: an overview of the situation,"
    "surroundings and career, or affirmations. A figure viewer, the dragon's cave"
    "with a one-figure answer, reports to save and print, and help complete it."
    "pulvaris-cast prints a chart with its texts in a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries are found by dpkg-shlibdeps. Named here: what the program reads or
# loads at run time: FluidSynth (loaded when the music starts), the soundfont, the fonts, Qt's
# SQLite driver (a plugin), xdg-open for the info window's links and Qt's own translations
# for its buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libfluidsynth3, timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core, libqt6sql6-sqlite, xdg-utils, qt6-translations-l10n")
include(CPack)
