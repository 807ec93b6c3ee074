# Installs the office library into a fresh prefix, builds the office demos as an outside project
# against it (find_package(TervikaOffice), one imported target), and runs the page-style demo,
# which prints, stores and reopens a spreadsheet and a text document.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... [-DLAUNCHER=...]
#         -P package_test.cmake

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${what}: done\n${out}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

run("setting up a print queue" sh ${SOURCE_DIR}/tests/office/ensure_print_queue.sh)
run("installing the office component" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    --component office)

foreach(expected include/tervika/office/office.h include/tervika/office/pagestyles/printer.h)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "the install lacks ${expected}")
  endif()
endforeach()
file(GLOB_RECURSE config ${prefix}/*/TervikaOfficeConfig.cmake)
file(GLOB_RECURSE targets ${prefix}/*/TervikaOfficeTargets.cmake)
file(GLOB_RECURSE archives ${prefix}/*.a)
file(GLOB_RECURSE uno_headers ${prefix}/include/*/uno_*.h)
if(NOT config OR NOT targets OR NOT archives)
  message(FATAL_ERROR "the install lacks the package config, its targets or the libraries")
endif()
if(uno_headers)
  message(FATAL_ERROR "the install holds the bridge's internal headers: ${uno_headers}")
endif()
file(READ ${targets} exported)
string(FIND "${exported}" "${SOURCE_DIR}" in_source)
if(NOT in_source EQUAL -1)
  message(FATAL_ERROR "the installed targets point into the source tree ${SOURCE_DIR}")
endif()

set(configure_args -S ${SOURCE_DIR}/examples/office -B ${WORK_DIR}/build
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(LAUNCHER)
  list(APPEND configure_args -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run("configuring the demos outside the tree" ${CMAKE_COMMAND} ${configure_args})
run("building the page-style demo" ${CMAKE_COMMAND} --build ${WORK_DIR}/build -j2
    --target office_pagestyles_demo)
run("running the page-style demo" ${WORK_DIR}/build/office_pagestyles_demo ${WORK_DIR}/out)
