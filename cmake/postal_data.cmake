# The pinned postal-code data (tools/postal_data.conf): where scripts/setup
# keeps the package and which file the build makes from it.
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/postal_data.conf postal_pin REGEX "^POSTAL_[A-Z0-9]+=")
foreach(line IN LISTS postal_pin)
  string(REGEX MATCH "^(POSTAL_[A-Z0-9]+)=(.*)$" unused "${line}")
  set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
set(LKS_POSTAL_CACHE "${CMAKE_SOURCE_DIR}/build/postal-cache" CACHE PATH
    "Folder where scripts/setup keeps the postal-code data package")
set(LKS_POSTAL_PACKAGE_FILE "${LKS_POSTAL_CACHE}/${POSTAL_PACKAGE}-${POSTAL_VERSION}.tgz")
# Beside the executable, where the program looks for zip??.mde.
set(LKS_POSTAL_DB "${CMAKE_BINARY_DIR}/src/zip${POSTAL_YEAR}.mde")
