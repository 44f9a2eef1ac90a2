# Installing and packaging: the program and its man page (component
# "program"), and the arithmetic library with only its own headers and a CMake
# package (component "development"). cpack -G DEB makes vantrosk (the program
# and its man page) and vantrosk-dev (the library).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VANTROSK_INCLUDE_DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/vantrosk")
set(VANTROSK_CMAKE_DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/vantrosk")

# The installed surface: every header of the arithmetic but its internals
# (vantrosk/detail/), under include/vantrosk/, with vantrosk/vantrosk.h
# bringing all of it. The library is position-independent, so that it links
# into a shared module too; its floating-point flags are its own, as no
# public header holds arithmetic.
file(GLOB_RECURSE VANTROSK_PUBLIC_HEADERS CONFIGURE_DEPENDS RELATIVE "${arith_root}" "${arith_root}/vantrosk/*.h")
list(FILTER VANTROSK_PUBLIC_HEADERS EXCLUDE REGEX "^vantrosk/detail/")
list(SORT VANTROSK_PUBLIC_HEADERS)
target_include_directories(vantrosk_arith PUBLIC "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
target_compile_features(vantrosk_arith PUBLIC cxx_std_20)
set_target_properties(vantrosk_arith PROPERTIES POSITION_INDEPENDENT_CODE ON EXPORT_NAME arith)

# Each public header compiles on its own, with none of the internals on the
# include path: one translation unit per header, built by the test
# arith_headers_compile_alone.
set(VANTROSK_PUBLIC_ROOT "${CMAKE_CURRENT_BINARY_DIR}/public-headers")
file(REMOVE_RECURSE "${VANTROSK_PUBLIC_ROOT}")
set(header_units "")
foreach(header IN LISTS VANTROSK_PUBLIC_HEADERS)
  get_filename_component(folder "${VANTROSK_PUBLIC_ROOT}/${header}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${arith_root}/${header}" "${VANTROSK_PUBLIC_ROOT}/${header}" SYMBOLIC)
  string(MAKE_C_IDENTIFIER "${header}" unit)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/header_check/${unit}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include <${header}>\n" @ONLY)
  list(APPEND header_units "${source}")
endforeach()
add_library(vantrosk_arith_headers OBJECT EXCLUDE_FROM_ALL ${header_units})
target_include_directories(vantrosk_arith_headers PRIVATE "${VANTROSK_PUBLIC_ROOT}")
target_compile_features(vantrosk_arith_headers PRIVATE cxx_std_20)

# The files Debian's policy asks of every package, beside what it installs:
# the copyright and changelog in the package's own doc folder, the changelog
# and the man page compressed with gzip -9n (no name or time in the header,
# so that a rebuild gives the same bytes).
set(VANTROSK_PACKAGING_DIR "${CMAKE_CURRENT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${VANTROSK_PACKAGING_DIR}")
find_program(GZIP_EXECUTABLE gzip REQUIRED)
function(vantrosk_gzip source target)
  execute_process(COMMAND "${GZIP_EXECUTABLE}" -9n -c "${source}" OUTPUT_FILE "${target}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${source}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
endfunction()
vantrosk_gzip("${CMAKE_CURRENT_SOURCE_DIR}/man/vantrosk.1" "${VANTROSK_PACKAGING_DIR}/vantrosk.1.gz")
vantrosk_gzip("${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog" "${VANTROSK_PACKAGING_DIR}/changelog.gz")
foreach(package IN ITEMS "vantrosk:program" "vantrosk-dev:development")
  string(REPLACE ":" ";" package "${package}")
  list(GET package 0 name)
  list(GET package 1 component)
  install(FILES packaging/copyright "${VANTROSK_PACKAGING_DIR}/changelog.gz"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${name}" COMPONENT ${component})
endforeach()

install(TARGETS vantrosk RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
install(FILES "${VANTROSK_PACKAGING_DIR}/vantrosk.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT program)

install(TARGETS vantrosk_arith EXPORT vantroskTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT development)
install(DIRECTORY src/arith/ DESTINATION "${VANTROSK_INCLUDE_DESTINATION}" COMPONENT development
        FILES_MATCHING PATTERN "*.h" PATTERN detail EXCLUDE)
install(EXPORT vantroskTargets NAMESPACE vantrosk:: DESTINATION "${VANTROSK_CMAKE_DESTINATION}"
        COMPONENT development)
configure_package_config_file(cmake/vantroskConfig.cmake.in "${CMAKE_CURRENT_BINARY_DIR}/vantroskConfig.cmake"
                              INSTALL_DESTINATION "${VANTROSK_CMAKE_DESTINATION}")
write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/vantroskConfigVersion.cmake"
                                 COMPATIBILITY SameMinorVersion)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/vantroskConfig.cmake" "${CMAKE_CURRENT_BINARY_DIR}/vantroskConfigVersion.cmake"
        DESTINATION "${VANTROSK_CMAKE_DESTINATION}" COMPONENT development)

set(CPACK_PACKAGE_NAME vantrosk)
set(CPACK_PACKAGE_VENDOR "Quarrybrook Flow Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fluid friction loss coefficients for piping and ductwork")
set(CPACK_PACKAGE_CONTACT "Quarrybrook Flow Software <vantrosk@quarrybrook.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The program is installed stripped of its symbols.
set(CPACK_STRIP_FILES ON)
# The program's dependencies as dpkg-shlibdeps finds them, where it is (in
# dpkg-dev); otherwise those it finds on Debian 12.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "libc6 (>= 2.34)")
endif()
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME vantrosk)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "An interactive console program: for one fitting at a time it asks the\ngeometry and roughness and reports the fully-turbulent loss coefficient\n(Kt for pipes, Co for ducts), e/D, fT, L/D and the equivalent length.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME vantrosk-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# A program that links the static library needs the C++ runtime's headers
# and library of a compiler of C++20, and CMake to find the package.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libstdc++-12-dev | libstdc++-dev")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_RECOMMENDS "g++ (>= 4:12), cmake (>= 3.20)")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "The arithmetic of every fitting as a C++ library: the static library\nvantrosk_arith, its headers and a CMake package, found with\nfind_package(vantrosk), linked as vantrosk::arith and used with\n#include <vantrosk/vantrosk.h>.")
include(CPack)

if(VANTROSK_TESTS)
  add_test(NAME arith_headers_compile_alone
           COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}" --target vantrosk_arith_headers)
  find_program(GROFF groff)
  if(GROFF)
    add_test(NAME man_page_renders COMMAND "${GROFF}" -man -ww -z -Tutf8 "${CMAKE_CURRENT_SOURCE_DIR}/man/vantrosk.1")
    set_tests_properties(man_page_renders PROPERTIES FAIL_REGULAR_EXPRESSION "warning|error")
  endif()
  # A sanitized or fuzzing build's library needs its runtime: the install
  # tests run on the plain build only.
  if(NOT VANTROSK_SANITIZE AND NOT VANTROSK_FUZZ)
    add_test(NAME install_and_build_example
             COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}"
                     "-DWORK_DIR=${CMAKE_BINARY_DIR}/install-test" "-DCXX=${CMAKE_CXX_COMPILER}"
                     -P "${CMAKE_CURRENT_SOURCE_DIR}/tests/install/install_and_build_example.cmake")
    find_program(DPKG_DEB dpkg-deb)
    if(DPKG_DEB)
      add_test(NAME debian_package
               COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DWORK_DIR=${CMAKE_BINARY_DIR}/deb-test"
                       "-DCPACK=${CMAKE_CPACK_COMMAND}"
                       -P "${CMAKE_CURRENT_SOURCE_DIR}/tests/install/debian_package.cmake")
      find_program(LINTIAN lintian)
      if(LINTIAN)
        add_test(NAME debian_packages_pass_lintian
                 COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DWORK_DIR=${CMAKE_BINARY_DIR}/lintian-test"
                         "-DCPACK=${CMAKE_CPACK_COMMAND}" "-DLINTIAN=${LINTIAN}" "-DVERSION=${PROJECT_VERSION}"
                         "-DCHANGELOG=${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog"
                         -P "${CMAKE_CURRENT_SOURCE_DIR}/packaging/lintian.cmake")
      endif()
    endif()
  endif()
endif()
