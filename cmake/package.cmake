# SPDX-License-Identifier: ISC
# `cpack` in a build directory makes a Debian package and a tarball of the
# ten programs and their manual pages.  The version is the project's.
set(CPACK_PACKAGE_NAME "ten-filters")
set(CPACK_PACKAGE_VENDOR "ten-filters")
set(CPACK_PACKAGE_CONTACT "ten-filters maintainers <maintainers@ten-filters.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ten small batch filters for standard input")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ten small, independent command-line filters, each reading cases from standard\n"
  "input and writing one answer per case: square-sum pegs, word values, prime\n"
  "shares, binomial digit counts, factorial digit sums, trip distances, keyboard\n"
  "shift repair, word lengths, sound codes and binary tree counts.")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The architecture is left to CPack, which asks dpkg for the build
# machine's, unless the build is for another processor.
if(CMAKE_CROSSCOMPILING)
  # The target's Debian architecture, as the toolchain file names it
  # (cmake/cross.cmake).
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${cross_arch})
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${cross_arch})
  if(FILTERS_CROSS_SHARED)
    # dpkg-shlibdeps finds each library the programs need in the tree of
    # the target's shared libraries, and in the tree's DEBIAN/ the symbols
    # and shlibs files of their packages, which say what to depend on.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
      ${cross_root}/lib/${cross_multiarch} ${cross_root}/usr/lib/${cross_multiarch})
  else()
    # Statically linked programs are for the tests here; Debian wants a
    # package's programs linked against its dependencies' libraries, as
    # the package presets build them.
    set(CPACK_GENERATOR "TGZ")
  endif()
endif()

# Modes that do not depend on the umask of whoever builds.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-stage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-deb.cmake)

# Debian's copyright file and changelog live in package/ and go to the
# package's documentation directory, the changelog compressed as Debian
# ships it.
set(FILTERS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
add_custom_command(OUTPUT changelog.gz
  COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh
    ${PROJECT_SOURCE_DIR}/package/changelog changelog.gz
  DEPENDS package/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS changelog.gz)
install(FILES package/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${FILTERS_DOCDIR})

# A stripped program still holds the .comment and .note sections, which
# only name the compiler; Debian's own packaging drops them as well.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(prog ${FILTERS})
      execute_process(COMMAND \"${CMAKE_STRIP}\"
        --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${prog}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
")

# The changelog's latest entry names the version and dates the release.
# Every file in the package gets that date as its time stamp, unless
# SOURCE_DATE_EPOCH says otherwise, so that two builds of one tree give the
# same package byte for byte, wherever and whenever they are made.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(DPKG_PARSECHANGELOG)
  foreach(field Version Timestamp)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG}
        -l ${PROJECT_SOURCE_DIR}/package/changelog -S ${field}
      OUTPUT_VARIABLE changelog_${field} OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  if(NOT changelog_Version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "package/changelog is for version "
      "${changelog_Version}, the project is ${PROJECT_VERSION}: give the "
      "new version its entry")
  endif()
  set(FILTERS_SOURCE_DATE_EPOCH ${changelog_Timestamp})
  configure_file(cmake/cpack-options.cmake.in cpack-options.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-options.cmake)
endif()

include(CPack)
