# One place for strictness: every target links veltora_common.
add_library(veltora_common INTERFACE)
target_compile_features(veltora_common INTERFACE cxx_std_20)
target_compile_options(veltora_common INTERFACE -Wall -Wextra)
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

# veltora_existing(OUT dep...): the deps that are targets already, or not names of ours.
function(veltora_existing out)
  set(result)
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep} OR dep MATCHES "::")
      list(APPEND result ${dep})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# veltora_library(NAME DIR deps...): a static library of the sources directly in DIR.
# A folder without sources yet makes no target.
function(veltora_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  veltora_existing(deps ${ARGN})
  target_link_libraries(${name} PUBLIC veltora_common ${deps})
endfunction()
