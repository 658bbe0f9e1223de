# The compiler and linker flags Debian builds its packages with, as
# dpkg-buildflags gives them: the hardening ones (fortified string and memory
# functions, the stack protector, a read-only relocation table bound at load
# time) and the file-prefix map that keeps the build folder out of the
# program. The Debian package is made from a build configured with them, and
# the ordinary builds use them too, so that what the tests try is what the
# package holds.
#
# They are left out where they cannot hold or would disturb:
#   - in the sanitizer and fuzz builds, whose own instrumentation replaces
#     the fortified functions and the stack checks;
#   - in a build type that does not optimise (Debug), where the fortified
#     functions are not available and glibc warns that they are not;
#   - where dpkg-buildflags is not installed (not a Debian system), or
#     TESSIVO_DEBIAN_FLAGS is OFF.
# Without DEB_BUILD_MAINT_OPTIONS in the environment every hardening feature
# is asked for ("hardening=+all"): Debian's defaults leave out binding at
# load time ("bindnow"). Set it to choose others.
option(TESSIVO_DEBIAN_FLAGS "Build with the flags dpkg-buildflags gives (Debian's hardening)" ON)

set(TESSIVO_DEBIAN_FLAGS_USED OFF)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
string(TOUPPER "${CMAKE_BUILD_TYPE}" tessivo_build_type)
if(TESSIVO_DEBIAN_FLAGS AND DPKG_BUILDFLAGS AND NOT TESSIVO_SANITIZE AND NOT TESSIVO_FUZZ
   AND NOT tessivo_build_type STREQUAL "DEBUG")
  if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(tessivo_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  else()
    set(tessivo_options "hardening=+all")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder: the file-prefix map names the folder
    # dpkg-buildflags is run in.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${tessivo_options}" ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE tessivo_${kind}
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE tessivo_result)
    if(NOT tessivo_result EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${tessivo_result})")
    endif()
    # The optimisation and debug information stay the build type's.
    string(REGEX REPLACE "(^| )-(O[0-9sgz]?|g[0-9]?)( |$)" " " tessivo_${kind} " ${tessivo_${kind}} ")
    string(REGEX REPLACE "(^| )-(O[0-9sgz]?|g[0-9]?)( |$)" " " tessivo_${kind} "${tessivo_${kind}}")
    string(STRIP "${tessivo_${kind}}" tessivo_${kind})
  endforeach()
  # Normal variables over the cache's: a new configure does not add them
  # twice, and the cache keeps what the builder set.
  set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${tessivo_CPPFLAGS} ${tessivo_CXXFLAGS}")
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} ${tessivo_LDFLAGS}")
  set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} ${tessivo_LDFLAGS}")
  set(CMAKE_MODULE_LINKER_FLAGS "${CMAKE_MODULE_LINKER_FLAGS} ${tessivo_LDFLAGS}")
  set(TESSIVO_DEBIAN_FLAGS_USED ON)
  message(STATUS "Debian's build flags (${tessivo_options}): ${tessivo_CPPFLAGS} ${tessivo_CXXFLAGS} ${tessivo_LDFLAGS}")
endif()
