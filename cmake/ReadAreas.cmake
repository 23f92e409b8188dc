# Sets TREVIK_AREAS to the areas of src/AREAS.md, in the order of its table (bottom first).
#   include(ReadAreas.cmake) with TREVIK_SOURCE_ROOT set to the repository.
file(STRINGS "${TREVIK_SOURCE_ROOT}/src/AREAS.md" area_rows REGEX "^\\| `[a-z]+/` \\|")
set(TREVIK_AREAS)
foreach(row IN LISTS area_rows)
  string(REGEX REPLACE "^\\| `([a-z]+)/`.*" "\\1" area "${row}")
  list(APPEND TREVIK_AREAS ${area})
endforeach()
