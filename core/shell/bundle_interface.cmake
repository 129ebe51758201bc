# Builds the interface with npm and compiles interface/dist into a C source
# that carries it as a GResource.
#   cmake -DTOP=<source root> -DOUTPUT=<file.c> -DWORK=<folder> -P bundle_interface.cmake
foreach(required TOP OUTPUT WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "bundle_interface.cmake needs -D${required}=…")
  endif()
endforeach()

find_program(NPM npm REQUIRED)
find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)

if(NOT EXISTS "${TOP}/node_modules")
  execute_process(COMMAND "${NPM}" ci --no-audit --no-fund WORKING_DIRECTORY "${TOP}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm ci failed")
  endif()
endif()

execute_process(COMMAND "${NPM}" run --silent build:interface WORKING_DIRECTORY "${TOP}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the interface build failed")
endif()

set(dist "${TOP}/interface/dist")
if(NOT EXISTS "${dist}/index.html")
  message(FATAL_ERROR "the interface build left no ${dist}/index.html")
endif()

file(GLOB_RECURSE files RELATIVE "${dist}" "${dist}/*")
list(SORT files)
set(manifest "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/com/tendrix/desktop/interface\">\n")
foreach(file IN LISTS files)
  string(REPLACE "&" "&amp;" escaped "${file}")
  string(APPEND manifest "    <file>${escaped}</file>\n")
endforeach()
string(APPEND manifest "  </gresource>\n</gresources>\n")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/interface.gresource.xml" "${manifest}")

execute_process(
  COMMAND "${GLIB_COMPILE_RESOURCES}" --generate-source --c-name tendrix_interface
          --sourcedir "${dist}" --target "${OUTPUT}" "${WORK}/interface.gresource.xml"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "glib-compile-resources failed")
endif()
