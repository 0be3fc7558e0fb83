# SPDX-License-Identifier: ISC
# Run by cpack once the files are staged and before they are packed: every
# directory gets mode 755.  Directories are made under the umask of
# whoever builds, which must not reach the package (under a umask of 077,
# /usr/share/doc/ten-filters would be installed unreadable to others).
file(GLOB_RECURSE staged LIST_DIRECTORIES true
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
