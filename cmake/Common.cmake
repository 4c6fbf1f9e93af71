# One place for strictness: every target links veltora_common.
add_library(veltora_common INTERFACE)
target_compile_features(veltora_common INTERFACE cxx_std_20)
target_compile_options(veltora_common INTERFACE -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow)
option(VELTORA_WERROR "Treat warnings as errors" OFF)
if(VELTORA_WERROR)
  target_compile_options(veltora_common INTERFACE -Werror)
endif()
# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build (make test SANITIZE=1).
option(VELTORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELTORA_SANITIZE)
  target_compile_options(veltora_common INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                         -fno-omit-frame-pointer)
  target_link_options(veltora_common INTERFACE -fsanitize=address,undefined)
endif()
# Coverage for the libFuzzer targets under fuzz/ (make fuzz; clang only): the libraries are
# instrumented, the targets link libFuzzer's main themselves.
option(VELTORA_FUZZ "Instrument for the libFuzzer targets (clang)" OFF)
if(VELTORA_FUZZ)
  target_compile_options(veltora_common INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(veltora_common INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(veltora_common INTERFACE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS
                           VELTORA_VERSION_STRING="${PROJECT_VERSION}"
                           VELTORA_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
                           VELTORA_VERSION_MINOR=${PROJECT_VERSION_MINOR}
                           VELTORA_VERSION_PATCH=${PROJECT_VERSION_PATCH})
target_include_directories(veltora_common INTERFACE ${CMAKE_SOURCE_DIR})

# Libraries whose folders have no code yet. A link name of one of these is left out, and
# nothing else is: every other link name must already be a target, so a misspelt or
# misplaced name fails the configure. A folder leaves this list with its first source.
set(VELTORA_TO_COME )

# veltora_deps(OUT dep...): the link names, less the libraries still to come.
function(veltora_deps out)
  set(result)
  foreach(dep IN LISTS ARGN)
    if(dep IN_LIST VELTORA_TO_COME)
      continue()
    endif()
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "Link name '${dep}' is not a target: declare its library first, "
                          "or add it to VELTORA_TO_COME in cmake/Common.cmake if its folder is still to come.")
    endif()
    list(APPEND result ${dep})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# veltora_library(NAME DIR deps...): a static library of the sources directly in DIR.
function(veltora_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(name IN_LIST VELTORA_TO_COME)
    if(sources)
      message(FATAL_ERROR "${dir} has sources now: take ${name} off VELTORA_TO_COME in cmake/Common.cmake.")
    endif()
    return()
  endif()
  if(NOT sources)
    message(FATAL_ERROR "${dir} has no sources for library ${name}; if it is still to come, "
                        "add ${name} to VELTORA_TO_COME in cmake/Common.cmake.")
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  veltora_deps(deps ${ARGN})
  target_link_libraries(${name} PUBLIC veltora_common ${deps})
endfunction()

# veltora_link_closure(OUT target): every target that `target` links, directly or through others.
function(veltora_link_closure out target)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libs ${current} ${property})
      if(NOT libs)
        continue()
      endif()
      foreach(lib IN LISTS libs)
        # $<LINK_ONLY:x> still links x; other generator expressions name no target here.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(NOT TARGET "${lib}" OR lib IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${lib})
        list(APPEND queue ${lib})
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# veltora_forbid_links(target name...): the configure fails when `target` links any of the names,
# directly or through another library.
function(veltora_forbid_links target)
  veltora_link_closure(closure ${target})
  foreach(name IN LISTS ARGN)
    if(name IN_LIST closure)
      message(FATAL_ERROR "${target} must not link ${name}, but its link closure holds it: ${closure}")
    endif()
  endforeach()
endfunction()
