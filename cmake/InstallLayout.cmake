# Where the installed files go, relative to the prefix (/usr in the package). The program finds its modules
# and data from its executable's folder (bin/) through these same paths; the tests use them too.
set(TREVIK_INSTALL_MODULE_DIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/trevik")
set(TREVIK_INSTALL_DATA_DIR "share/trevik")
if(NOT CMAKE_LIBRARY_ARCHITECTURE)
  set(TREVIK_INSTALL_MODULE_DIR "lib/trevik")
endif()
target_compile_definitions(trevik_core PUBLIC
  TREVIK_INSTALL_MODULE_DIR="${TREVIK_INSTALL_MODULE_DIR}"
  TREVIK_INSTALL_DATA_DIR="${TREVIK_INSTALL_DATA_DIR}")
