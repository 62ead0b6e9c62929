# Writes the build identity files into the content root on every build:
#   BuildVersion.txt              the project version
#   BuildId.txt                   the commit the build was made from, or a build stamp
#   AssetBundles/BundleVersion.txt the content bundles' version
add_custom_target(build_info ALL
  COMMAND ${CMAKE_COMMAND}
    -DCONTENT_ROOT=${ZEMLO_CONTENT_ROOT}
    -DBUILD_VERSION=${PROJECT_VERSION}
    -DBUNDLE_VERSION=${ZEMLO_BUNDLE_VERSION}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
  BYPRODUCTS ${ZEMLO_CONTENT_ROOT}/BuildVersion.txt ${ZEMLO_CONTENT_ROOT}/BuildId.txt
             ${ZEMLO_CONTENT_ROOT}/AssetBundles/BundleVersion.txt
  COMMENT "Writing build identity"
  VERBATIM)

# Copies the authored built-in resources (content/Resources) into the content root. Bundled
# content is packed separately; these files are read as they are.
add_custom_target(content_resources ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEMLO_CONTENT_ROOT}/Resources
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content/Resources ${ZEMLO_CONTENT_ROOT}/Resources
  COMMENT "Copying built-in resources"
  VERBATIM)

