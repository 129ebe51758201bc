# Read by cpack: adds to the package's dependencies the packages of the
# libraries the program, its core library and the model server link, as dpkg-shlibdeps finds
# them from their symbol files. The program carries the core library inside
# itself, so the installed program's own links name GTK alone.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(built IN ITEMS "${TENDRIX_PROGRAM}" "${TENDRIX_CORE_LIBRARY}" "${TENDRIX_LLAMA_SERVER}")
  if(NOT EXISTS "${built}")
    message(FATAL_ERROR "${built} is missing: build the program first")
  endif()
endforeach()

# dpkg-shlibdeps wants a source package's control file where it runs.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/core-dependencies")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "Source: tendrix\n\nPackage: tendrix\nArchitecture: any\n")
execute_process(
  COMMAND dpkg-shlibdeps -O "${TENDRIX_PROGRAM}" "${TENDRIX_CORE_LIBRARY}" "${TENDRIX_LLAMA_SERVER}"
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE found
  ERROR_VARIABLE problems
  RESULT_VARIABLE status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps could not name the program's dependencies: ${problems}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
