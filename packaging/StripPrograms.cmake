# Run by CPack on the staged tree: strips the programs as Debian's own packages are stripped,
# the compiler's notes too, which a plain strip keeps.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program ${programs})
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
    ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
