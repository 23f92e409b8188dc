# Sources are found by folder so that adding a file never means editing a shared list:
#   src/<area>/*.cpp          -> trevik_core (no widgets)
#   src/<area>/widgets/*.cpp  -> trevik_widgets
set(TREVIK_AREAS app catalogue selection views scanner loading ui)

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
