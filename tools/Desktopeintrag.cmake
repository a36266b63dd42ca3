# Installs the desktop entry with the installed program's full path in Exec and TryExec, so that the
# menu starts the game where the installation's bin folder is not on the PATH (~/.local/bin before
# the next login). Runs at install time, so that the path is under the prefix given then
# (cmake --install --prefix); the file goes under DESTDIR, the path it names does not.
#
# Set by the install step that includes this: KAZUMBO_EINTRAG_VORLAGE (the entry in the sources,
# whose TryExec and Exec this fills in), KAZUMBO_EINTRAG_ENTWURF (a file of the build folder to
# write the entry into), KAZUMBO_BINDIR and KAZUMBO_DATADIR (as GNUInstallDirs gives them, relative
# to the prefix or absolute) and KAZUMBO_PROGRAMMNAME.

function(kazumbo_unter_praefix ordner ergebnis)
  if(IS_ABSOLUTE "${ordner}")
    set(${ergebnis} "${ordner}" PARENT_SCOPE)
  else()
    set(${ergebnis} "${CMAKE_INSTALL_PREFIX}/${ordner}" PARENT_SCOPE)
  endif()
endfunction()

# A prefix given as a relative path is taken from the current folder, as the installation takes it;
# the entry needs the whole path.
get_filename_component(CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
kazumbo_unter_praefix("${KAZUMBO_BINDIR}" bin)
kazumbo_unter_praefix("${KAZUMBO_DATADIR}" daten)
set(programm "${bin}/${KAZUMBO_PROGRAMMNAME}")
if(programm MATCHES "[\n\r]")
  message(FATAL_ERROR "The desktop entry cannot name a program whose path holds a line break: ${programm}")
endif()

# Exec is a command line: a path with a blank or another reserved character stands in double
# quotes, and within them a quote, a backquote, a dollar sign and a backslash take a backslash. A
# percent sign is doubled, as a field code would begin with it.
set(befehl "${programm}")
if(befehl MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" befehl "${befehl}")
  set(befehl "\"${befehl}\"")
endif()
string(REPLACE "%" "%%" befehl "${befehl}")
# Both values are strings of the entry, in which a backslash is written twice; TryExec is a path as
# it is.
string(REPLACE "\\" "\\\\" KAZUMBO_EXEC "${befehl}")
string(REPLACE "\\" "\\\\" KAZUMBO_TRYEXEC "${programm}")

# The entry is written beside the build's other files and installed from there as any installed
# file is: under DESTDIR, and listed among the installed files. Each installation writes into a
# folder of its own there, removed after, so that two installations of one build at once (or one
# as another user before) never meet in it.
get_filename_component(entwurfsordner "${KAZUMBO_EINTRAG_ENTWURF}" DIRECTORY)
get_filename_component(entwurfsname "${KAZUMBO_EINTRAG_ENTWURF}" NAME)
string(RANDOM LENGTH 16 zufall)
set(eigenerOrdner "${entwurfsordner}/${zufall}")
file(MAKE_DIRECTORY "${eigenerOrdner}")
configure_file("${KAZUMBO_EINTRAG_VORLAGE}" "${eigenerOrdner}/${entwurfsname}" @ONLY)
file(INSTALL DESTINATION "${daten}/applications" TYPE FILE FILES "${eigenerOrdner}/${entwurfsname}")
file(REMOVE_RECURSE "${eigenerOrdner}")
