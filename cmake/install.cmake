# SPDX-License-Identifier: GPL-3.0-or-later
# Installation in the usual places under CMAKE_INSTALL_PREFIX, and the Debian package built from
# it by CPack (cpack -G DEB in the build folder).
include(GNUInstallDirs)
# The documentation folder is named after the package, not the CMake project.
set(QUILLON_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillon)

install(TARGETS quillon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quillon_script RUNTIME DESTINATION ${QUILLON_SCRIPT_RUNNER_DIR})
install(TARGETS quillon_network LIBRARY DESTINATION ${QUILLON_SCRIPT_RUNNER_DIR})
install(FILES packaging/quillon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/io.github.quillon.Quillon.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/quillon-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quillon.xml)
install(FILES packaging/icons/quillon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES packaging/icons/quillon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quillon.png)
endforeach()

# Manual pages and the Debian changelog are installed compressed, as Debian's policy asks; -n
# keeps the time stamp out, so two builds give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(packaging/quillon.1 ${CMAKE_CURRENT_BINARY_DIR}/quillon.1 @ONLY)
set(QUILLON_CHANGELOG "${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian")
string(TIMESTAMP QUILLON_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${QUILLON_CHANGELOG}
     "quillon (${PROJECT_VERSION}-1) unstable; urgency=medium\n\n"
     "  * Built from the project's own sources.\n\n"
     " -- The Quillon developers <quillon@users.noreply.github.com>  ${QUILLON_CHANGELOG_DATE}\n")
add_custom_command(OUTPUT quillon.1.gz changelog.Debian.gz
                   COMMAND ${GZIP_PROGRAM} -9nkf quillon.1
                   COMMAND ${GZIP_PROGRAM} -9nkf changelog.Debian
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quillon.1 ${QUILLON_CHANGELOG}
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_custom_target(quillon_docs ALL DEPENDS quillon.1.gz changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quillon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz packaging/copyright README.md docs/AUTOMATION.md
        DESTINATION ${QUILLON_DOCDIR})
# The compiled catalogues (made by qt_add_lrelease in the main list), where the program looks
# for the languages it has not built in.
install(FILES ${QUILLON_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillon/translations)

set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR "The Quillon developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Quillon developers <quillon@users.noreply.github.com>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A Debian revision of its own: the package is built from an upstream release, not native.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# aubio is opened at run time, by the beat detection, so the shared-library scan does not see it.
string(REGEX REPLACE "^lib(.+)\\.so\\.([0-9]+)$" "lib\\1\\2" QUILLON_AUBIO_PACKAGE "${QUILLON_AUBIO_SONAME}")
# So is libsndfile, by the first sound file read.
string(REGEX REPLACE "^lib(.+)\\.so\\.([0-9]+)$" "lib\\1\\2" QUILLON_SNDFILE_PACKAGE "${QUILLON_SNDFILE_SONAME}")
# And SoundTouch, whose Debian package is named after its soname's number: libsoundtouch1.
string(REGEX REPLACE "^lib(.+)\\.so\\.([0-9]+)$" "lib\\1\\2" QUILLON_SOUNDTOUCH_PACKAGE "${QUILLON_SOUNDTOUCH_SONAME}")
string(TOLOWER "${QUILLON_SOUNDTOUCH_PACKAGE}" QUILLON_SOUNDTOUCH_PACKAGE)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUILLON_AUBIO_PACKAGE}, ${QUILLON_SNDFILE_PACKAGE}, ${QUILLON_SOUNDTOUCH_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ffmpeg, gstreamer1.0-plugins-good, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/quillon/quillon")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "design fountains and water shows in 3D\n"
       "Quillon lays out up to 16 nozzle groups in a pool and shows the water fly\n"
       "drop by drop in a perspective or plan view. It computes the water flows and\n"
       "programs a show of up to 100 scenes that follows a sound track, exports\n"
       "pictures, animations and player recordings, and drives fountain hardware over\n"
       "a serial link or as DMX (Art-Net and sACN).")
include(CPack)
