# The Debian package of the installed game (cpack in the build folder, or scripts/package).
# Its dependencies are the runtime libraries the build linked (dpkg-shlibdeps) and the fonts the
# interface draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemlo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "geography quiz against the clock")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zemlo asks capitals, countries, currencies, flags, landmarks, famous people and the regions of "
    "nine countries, four answers a question, against a countdown, with three lives; a globe flies to "
    "each country. Streaks, bonuses, daily targets, achievements and leaderboards kept on this "
    "computer, in 21 interface languages, with mouse, touch, keyboard or game controller.")
set(ZEMLO_PACKAGE_MAINTAINER "Zemlo maintainers" CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEMLO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
