# cpack --config build/CPackConfig.cmake makes one Debian package, loamix_<version>_<arch>.deb,
# of exactly what cmake --install lays out, installed under /usr (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loamix)
set(CPACK_PACKAGE_VENDOR "The Loamix maintainers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The install scripts see the real prefix, /usr, and write below DESTDIR: the desktop entry
# names /usr/bin/loamix, not the staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual laboratory for teaching soil mechanics")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Loamix lets students run simulated soil mechanics laboratory tests on a
computer: triaxial compression, one-dimensional consolidation, direct shear,
true triaxial and hollow cylinder tests. Each test is set up step by step, its
stored readings are replayed on a data-acquisition screen, and the results are
drawn in a report that can be printed or exported.

Help pages explain each test, and quizzes keep each student's progress in a
password-protected file. The program needs no network and no server: install
the package on each machine of a teaching room and start Loamix from the
desktop's Education menu.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Loamix maintainers <maintainers@loamix.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the shared libraries the program and its libraries link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The architecture is the machine's, named here so that the package's file name is known to
# the build (tests/install, scripts/package.sh). Only dpkg knows it: without dpkg the name is
# empty and cpack refuses (cmake/PackageArchitecture.cmake) rather than call the package i386.
find_program(LOAMIX_DPKG dpkg)
if(LOAMIX_DPKG)
  execute_process(COMMAND ${LOAMIX_DPKG} --print-architecture
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(LOAMIX_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
else()
  set(LOAMIX_PACKAGE_FILE_NAME "")
  message(WARNING "dpkg is missing: the machine's architecture is unknown, so no Debian package can be made")
endif()
# The package's file name, one line, for scripts/package.sh (empty without dpkg).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package-file-name.txt CONTENT "${LOAMIX_PACKAGE_FILE_NAME}\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageArchitecture.cmake)
include(CPack)
