# SPDX-License-Identifier: ISC
# Run by cpack once the packages are made.  A .deb is an ar archive whose
# member headers carry the modes of the files CPack packed them from, and
# those follow the umask of whoever builds; dpkg ignores them, but they
# would make two builds differ.  Each member's mode is set to 100644, as
# dpkg-deb writes it.  A header is 60 bytes of text: the mode at 40, the
# size at 48; a member's data is padded to an even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" end)
  set(at 8) # after "!<arch>\n"
  while(at LESS end)
    file(READ "${package}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR mode_at "${at} + 40")
    execute_process(
      COMMAND sh -c "printf '%-8s' 100644 |
        dd of=\"$1\" bs=1 seek=\"$2\" conv=notrunc status=none"
        sh "${package}" ${mode_at}
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
