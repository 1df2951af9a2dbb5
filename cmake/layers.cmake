# Fails the build when an include points the wrong way between the layers.
add_custom_target(check-includes ALL COMMAND ${PROJECT_SOURCE_DIR}/tools/check-includes)

# One folder of src/ as the target zorvak_<name>. Layers are linked as plain objects, not archives, because scenes,
# templates and cards register themselves and nothing else refers to their files.
function(zorvak_layer name)
    cmake_parse_arguments(ARG "" "" "USES;PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(objects zorvak_${name}_objects)
    add_library(${objects} OBJECT ${sources})
    target_include_directories(${objects} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${objects} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${objects} PRIVATE ${ZORVAK_PRECOMPILED})

    add_library(zorvak_${name} INTERFACE)
    target_sources(zorvak_${name} INTERFACE $<TARGET_OBJECTS:${objects}>)
    target_link_libraries(zorvak_${name} INTERFACE ${objects})

    foreach(used IN LISTS ARG_USES)
        target_link_libraries(${objects} PUBLIC zorvak_${used}_objects)
        target_link_libraries(zorvak_${name} INTERFACE zorvak_${used})
    endforeach()
endfunction()

function(zorvak_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    list(LENGTH sources count)
    if(count GREATER 3)
        target_precompile_headers(${name} PRIVATE ${ZORVAK_PRECOMPILED})
    endif()
endfunction()
