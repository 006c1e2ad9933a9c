# SPDX-License-Identifier: MIT
# Where an installation puts the game. By default the usual layout under the prefix: the game
# `kelmo` and its launcher `kelmo-launcher` in bin/, the play folder template in share/kelmo/play.
# The Debian package (scripts/package.sh) lays the game out as Debian lays out its games:
# programs in games/, data in share/games/kelmo, and `kelmo`, the command players type and the
# menu entry starts, is the launcher; the game itself is then `kelmo-game`.
option(KELMO_DEBIAN_PACKAGE "Lay the installation out as Debian's games are and describe the .deb" OFF)

if(KELMO_DEBIAN_PACKAGE)
  set(KELMO_INSTALL_BINDIR games)
  set(KELMO_INSTALL_TEMPLATEDIR ${CMAKE_INSTALL_DATADIR}/games/kelmo/play)
  set(KELMO_GAME_PROGRAM kelmo-game)
  set(KELMO_LAUNCHER_PROGRAM kelmo)
else()
  set(KELMO_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(KELMO_INSTALL_TEMPLATEDIR ${CMAKE_INSTALL_DATADIR}/kelmo/play)
  set(KELMO_GAME_PROGRAM kelmo)
  set(KELMO_LAUNCHER_PROGRAM kelmo-launcher)
endif()

# The same folders as absolute paths, as the launcher and the game name them once installed.
foreach(folder BINDIR TEMPLATEDIR)
  if(IS_ABSOLUTE "${KELMO_INSTALL_${folder}}")
    set(KELMO_INSTALL_FULL_${folder} "${KELMO_INSTALL_${folder}}")
  else()
    set(KELMO_INSTALL_FULL_${folder} "${CMAKE_INSTALL_PREFIX}/${KELMO_INSTALL_${folder}}")
  endif()
endforeach()
