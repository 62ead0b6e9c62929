# Script mode: cmake -DCONTENT_ROOT=... -DBUILD_VERSION=... -DBUNDLE_VERSION=... -DSOURCE_DIR=... -P WriteBuildInfo.cmake
# Files are rewritten only when their text changes, so unchanged builds stay up to date.
function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

find_package(Git QUIET)
set(build_id "")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE build_id OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_result ERROR_QUIET)
  if(NOT git_result EQUAL 0)
    set(build_id "")
  endif()
endif()
if(build_id STREQUAL "")
  string(TIMESTAMP build_id "local-%Y%m%d%H%M%S" UTC)
endif()

file(MAKE_DIRECTORY "${CONTENT_ROOT}/AssetBundles")
write_if_changed("${CONTENT_ROOT}/BuildVersion.txt" "${BUILD_VERSION}\n")
write_if_changed("${CONTENT_ROOT}/BuildId.txt" "${build_id}\n")
write_if_changed("${CONTENT_ROOT}/AssetBundles/BundleVersion.txt" "${BUNDLE_VERSION}\n")
