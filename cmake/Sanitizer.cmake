# TREVIK_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over the whole build, the project's
# options and suppressions compiled into every program (cmake/sanitizer/).
set(TREVIK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_compile_options(${TREVIK_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)

# Every executable target below dir, recursively.
function(trevik_executables dir out)
  set(found)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    trevik_executables("${subdir}" below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Any one of Mesa's drivers: they are the same file (see SanitizerDefaults.cpp).
find_file(TREVIK_MESA_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
if(NOT TREVIK_MESA_DRIVER)
  set(TREVIK_MESA_DRIVER "")
endif()

# Called at the end of the top-level list, when every program exists.
function(trevik_add_sanitizer_defaults)
  trevik_executables("${PROJECT_SOURCE_DIR}" programs)
  foreach(program IN LISTS programs)
    target_sources(${program} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/sanitizer/SanitizerDefaults.cpp")
    target_compile_definitions(${program} PRIVATE TREVIK_SANITIZER_DIR="${PROJECT_SOURCE_DIR}/cmake/sanitizer"
                                                  TREVIK_MESA_DRIVER="${TREVIK_MESA_DRIVER}")
    target_link_libraries(${program} PRIVATE ${CMAKE_DL_LIBS})
  endforeach()
endfunction()
