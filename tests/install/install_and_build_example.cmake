# Installs the build into a fresh prefix, checks what is there (the program,
# its man page, the library with only the arithmetic's headers, the CMake
# package), runs the installed program through a short session, and builds
# and runs the example against the installed library.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -P install_and_build_example.cmake
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR CXX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

foreach(file bin/vantrosk share/man/man1/vantrosk.1.gz share/doc/vantrosk/copyright include/vantrosk/vantrosk.h
             include/vantrosk/piping/contraction.h)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB_RECURSE libraries "${prefix}/lib*/libvantrosk_arith.a")
file(GLOB_RECURSE configs "${prefix}/lib*/cmake/vantrosk/vantroskConfig.cmake")
if(NOT libraries OR NOT configs)
  message(FATAL_ERROR "the library or its CMake package is not installed")
endif()
file(GLOB_RECURSE headers RELATIVE "${prefix}/include/vantrosk" "${prefix}/include/vantrosk/*")
foreach(header IN LISTS headers)
  if(NOT header MATCHES "\\.h$" OR header MATCHES "^detail/")
    message(FATAL_ERROR "installed beside the arithmetic's public headers: ${header}")
  endif()
endforeach()

# The installed program runs a session to its exit.
file(WRITE "${WORK_DIR}/answers" "\n3\n")
execute_process(COMMAND "${prefix}/bin/vantrosk" INPUT_FILE "${WORK_DIR}/answers"
                RESULT_VARIABLE status OUTPUT_VARIABLE shown)
if(NOT status EQUAL 0 OR NOT shown MATCHES "VANTROSK- Fluid friction loss coefficients")
  message(FATAL_ERROR "the installed program did not run: status ${status}")
endif()

# The example, configured and built against the installed package alone.
run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}/examples" -B "${WORK_DIR}/example" "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_CXX_COMPILER=${CXX}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/example")
execute_process(COMMAND "${WORK_DIR}/example/coefficients" RESULT_VARIABLE status OUTPUT_VARIABLE printed)
file(READ "${SOURCE_DIR}/examples/coefficients.expected" expected)
if(NOT status EQUAL 0 OR NOT printed STREQUAL expected)
  message(FATAL_ERROR "the example printed\n${printed}\ninstead of\n${expected}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
