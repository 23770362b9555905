# The Debian package: `cpack -G DEB` in a release build directory. The
# dependencies are read from the binaries (dpkg-shlibdeps), so the program
# must be linked dynamically there (-DVX_STATIC_PROGRAM=OFF; tools/package.sh
# does it): Debian's libraries then get their updates to it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnelix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VX_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The synopsis, then the long description in English and in Russian (CPack
# indents its lines and marks the empty one as Debian's control files want).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"text-mode working environment for students (notepad, calculator)
varnelix is a Russian-language, full-screen working environment for a text
terminal: a multi-window notepad (clipboard, undo, search and replace,
backups) with an expression calculator, a month calendar and an
English-Russian dictionary on its menu bar. The calculator, the calendar
and the dictionary also work on the command line (--calc, --cal, --dict).

varnelix - русскоязычная полноэкранная рабочая среда для текстового
терминала: многооконный блокнот (буфер обмена, отмена, поиск и замена,
резервные копии), а в строке меню - калькулятор выражений, календарь
месяца и англо-русский словарь. Калькулятор, календарь и словарь работают
и в командной строке (--calc, --cal, --dict).")
if(VX_STATIC_PROGRAM)
  message(STATUS "varnelix is linked statically: configure with -DVX_STATIC_PROGRAM=OFF "
                 "before making the Debian package")
endif()
include(CPack)
