# Compiler settings shared by every target of the project.

add_library(tallowmere_options INTERFACE)
target_compile_options(tallowmere_options INTERFACE -Wall -Wextra)
if(TALLOWMERE_WERROR)
    target_compile_options(tallowmere_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 warns about its own library headers in a few well-known false positives; at -O2 it also
    # takes a reference count reaching zero in one inlined copy of a handle for a use after free in
    # another (the sanitizer build, which would catch a real one, runs on Clang).
    target_compile_options(tallowmere_options INTERFACE -Wno-maybe-uninitialized -Wno-dangling-pointer
        -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-use-after-free)
endif()
target_compile_definitions(tallowmere_options INTERFACE
    GLM_FORCE_SILENT_WARNINGS GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)

if(TALLOWMERE_SANITIZE)
    target_compile_options(tallowmere_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(tallowmere_options INTERFACE -fsanitize=address,undefined)
    # Targets with TALLOWMERE_FUZZ_COVERAGE set (fuzz/CMakeLists.txt) get the fuzzers' coverage counters.
    # Clang 14 cannot emit UBSan's function-type check beside them ("Cannot represent a difference across
    # sections"): that one check is off there. After the flags above, so that it stays off.
    target_compile_options(tallowmere_options INTERFACE
        $<$<BOOL:$<TARGET_PROPERTY:TALLOWMERE_FUZZ_COVERAGE>>:-fsanitize=fuzzer-no-link>
        $<$<BOOL:$<TARGET_PROPERTY:TALLOWMERE_FUZZ_COVERAGE>>:-fno-sanitize=function>)
endif()


# One library per layer: tallowmere_add_library(NAME FOLDER DEPENDS...)
function(tallowmere_add_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC tallowmere_options ${ARGN})
    tallowmere_precompile(${name} ${folder})
endfunction()

# Precompiled headers: the standard library, GLM and, above the core, the object model and the reflection
# templates that every type's Reflect instantiates. They are parsed once per target instead of once per
# file (about a quarter of the build's time).
function(tallowmere_precompile name folder)
    set(headers <vector> <string> <string_view> <memory> <functional> <map> <unordered_map> <algorithm>
        <optional> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
    if(NOT folder STREQUAL "engine/core")
        list(APPEND headers ${CMAKE_SOURCE_DIR}/engine/core/GameObject.h
            ${CMAKE_SOURCE_DIR}/engine/content/TypeBuilder.h)
    endif()
    target_precompile_headers(${name} PRIVATE ${headers})
endfunction()
