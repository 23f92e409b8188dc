# Sources are found by folder so that adding a file never means editing a shared list:
#   src/<area>/*.cpp          -> trevik_core (no widgets)
#   src/<area>/widgets/*.cpp  -> trevik_widgets
# The areas and the order they may include each other in are read from src/AREAS.md.
set(TREVIK_SOURCE_ROOT "${PROJECT_SOURCE_DIR}")
include("${CMAKE_CURRENT_LIST_DIR}/ReadAreas.cmake")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/AREAS.md")

function(trevik_collect_sources out_var subfolder)
  set(found)
  foreach(area IN LISTS TREVIK_AREAS)
    file(GLOB area_files CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/src/${area}/${subfolder}*.cpp"
      "${PROJECT_SOURCE_DIR}/src/${area}/${subfolder}*.h")
    list(APPEND found ${area_files})
  endforeach()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# The core's include root: a tree of links to the core headers only, so that a core file naming a widget
# header does not build.
function(trevik_core_include_tree out_dir)
  set(root "${PROJECT_BINARY_DIR}/core-include")
  file(REMOVE_RECURSE "${root}")
  foreach(area IN LISTS TREVIK_AREAS)
    file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${area}/*.h")
    file(MAKE_DIRECTORY "${root}/${area}")
    foreach(header IN LISTS headers)
      get_filename_component(name "${header}" NAME)
      file(CREATE_LINK "${header}" "${root}/${area}/${name}" SYMBOLIC)
    endforeach()
  endforeach()
  set(${out_dir} "${root}" PARENT_SCOPE)
endfunction()
