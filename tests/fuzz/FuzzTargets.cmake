# Each name is tests/fuzz/<name>.cpp and has a seed corpus in tests/fuzz/corpus/<name>/.
set(TREVIK_FUZZ_TARGETS)
file(GLOB fuzz_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/fuzz_*.cpp")
foreach(source IN LISTS fuzz_sources)
  get_filename_component(name "${source}" NAME_WE)
  list(APPEND TREVIK_FUZZ_TARGETS ${name})
endforeach()
