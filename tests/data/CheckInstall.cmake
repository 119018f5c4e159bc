# Installs the build tree BUILD_DIR into the empty prefix PREFIX and checks that each
# desktop integration file, and the program when EXPECT_PROGRAM is set, lands where the
# menus and the icon theme look for it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(share ${PREFIX}/${DATADIR})
set(expected
  ${share}/applications/${APP_ID}.desktop
  ${share}/metainfo/${APP_ID}.metainfo.xml
  ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  list(APPEND expected ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(EXPECT_PROGRAM)
  list(APPEND expected ${PREFIX}/${BINDIR}/quadrado-magico)
endif()

foreach(path IN LISTS expected)
  if(NOT EXISTS ${path} OR IS_DIRECTORY ${path})
    list(APPEND missing ${path})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n" missing)
  message(FATAL_ERROR "Not installed:\n${missing}\n\nInstall log:\n${out}")
endif()
