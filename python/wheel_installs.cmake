# The Python package as a user installs it, offline: a wheel built by pip
# from a copy of the sources (so that the build's own files stay out of the
# tree), installed into a fresh virtual environment that sees the system's
# packages, and the Python tests run there against the installed package.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DPYTHON=... -P wheel_installs.cmake
# Each command runs in WORK_DIR, where no vantrosk folder stands in the way
# of the installed one.
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(sources "${WORK_DIR}/sources")
file(MAKE_DIRECTORY "${sources}")
# Everything but the repository, the build folders and what builds leave.
file(GLOB items RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(FILTER items EXCLUDE REGEX "^(\\.git|build.*|_skbuild|dist)$")
foreach(item IN LISTS items)
  file(COPY "${SOURCE_DIR}/${item}" DESTINATION "${sources}" PATTERN __pycache__ EXCLUDE PATTERN *.egg-info EXCLUDE)
endforeach()

run("${PYTHON}" -m pip wheel "${sources}" --no-build-isolation --no-deps --no-index -w "${WORK_DIR}/dist")
file(GLOB wheel "${WORK_DIR}/dist/vantrosk-*.whl")
if(NOT wheel)
  message(FATAL_ERROR "pip made no wheel of vantrosk")
endif()

run("${PYTHON}" -m venv --system-site-packages "${WORK_DIR}/venv")
set(venv_python "${WORK_DIR}/venv/bin/python")
run("${venv_python}" -m pip install --no-index --no-deps "${wheel}")
run("${venv_python}" -c "import vantrosk\nprint(vantrosk.__file__, end='')")
if(NOT out MATCHES "^${WORK_DIR}/venv/")
  message(FATAL_ERROR "vantrosk was imported from ${out}, not from the virtual environment")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=PYTHONPATH PYTHONDONTWRITEBYTECODE=1
                        "${venv_python}" -m pytest -q "${sources}/python/tests"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the tests of the installed package failed:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
