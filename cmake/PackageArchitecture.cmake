# Read by cpack before it makes the package: without the architecture the configure step found
# (dpkg --print-architecture) it would name the package i386 whatever the machine is.
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  message(FATAL_ERROR "no Debian package without dpkg: the machine's architecture is unknown "
    "(install dpkg, configure again, then package)")
endif()
