# Installation and the Debian package.
#
# `cmake --install` puts the programs into bin/, their manual pages into
# share/man/man1, the page on the working directory's files into
# share/man/man5, and the README, the guides, the sample pool, the copyright
# file and the changelog into share/doc/zrk. Tests, fuzzers and benchmarks
# are not installed. `cpack -G DEB` in the build folder makes the package
# zrk from the same rules.
include(GNUInstallDirs)

set(ZRK_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zrk)
set(ZRK_PACKAGE_MAINTAINER "ZRK maintainers <zrk-maintainers@example.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

set(zrk_programs ZRKMain ZRKPrep ZRKUtil ZRKWeb)
install(TARGETS ${zrk_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the changelog are installed compressed, as Debian keeps
# them: gzip -9 without the source's name and time, so every build gives the
# same bytes.
find_program(ZRK_GZIP gzip REQUIRED)
set(zrk_compressed)
function(zrk_compress source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${ZRK_GZIP} -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  set(zrk_compressed ${zrk_compressed} ${output} PARENT_SCOPE)
endfunction()

set(zrk_man_dir ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${zrk_man_dir})
foreach(program ${zrk_programs})
  zrk_compress(${CMAKE_SOURCE_DIR}/docs/man/${program}.1
               ${zrk_man_dir}/${program}.1.gz)
  install(FILES ${zrk_man_dir}/${program}.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
zrk_compress(${CMAKE_SOURCE_DIR}/docs/man/zrk-files.5
             ${zrk_man_dir}/zrk-files.5.gz)
install(FILES ${zrk_man_dir}/zrk-files.5.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
zrk_compress(${CMAKE_SOURCE_DIR}/packaging/changelog
             ${zrk_man_dir}/changelog.gz)
add_custom_target(zrk_compressed_docs ALL DEPENDS ${zrk_compressed})

install(FILES README.md packaging/copyright ${zrk_man_dir}/changelog.gz
        DESTINATION ${ZRK_DOCDIR})
install(FILES docs/file-formats.md docs/troubleshooting.md
        DESTINATION ${ZRK_DOCDIR}/docs)
install(DIRECTORY examples/pool DESTINATION ${ZRK_DOCDIR}/examples
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                              GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zrk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZRK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rating system of a chess rating pool")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Console programs that a ratings officer runs every month in the pool's
working directory of fixed-column text files: ZRKMain checks the month's
game results, rates every game and publishes the rating report; ZRKPrep
turns free-formatted game reports into batch files, matching the players'
names against the member list; ZRKUtil resorts, copies, lists and checks
the member list and consolidates batch files. ZRKWeb publishes the rating
list and every member's rating history as web pages.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
