# Makes the Debian packages with cpack and has lintian check them: no error
# and no warning; and the changelog's newest entry is the project's version.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DCPACK=... -DLINTIAN=... -DVERSION=... -DCHANGELOG=... -P lintian.cmake
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^vantrosk \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog's newest entry is not version ${VERSION}: ${first}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB packages "${WORK_DIR}/*.deb")
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian finds fault with the packages:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
