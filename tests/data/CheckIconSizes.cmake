# Each raster icon under ICONS/NxN/ must be a PNG of exactly N by N pixels.
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  set(png ${ICONS}/${size}x${size}/${APP_ID}.png)
  execute_process(COMMAND ${IDENTIFY} -format "%m %wx%h" ${png}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE got ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT got STREQUAL "PNG ${size}x${size}")
    list(APPEND wrong "${png}: '${got}' ${err}")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" wrong)
  message(FATAL_ERROR "Icons of the wrong kind or size:\n${wrong}")
endif()
