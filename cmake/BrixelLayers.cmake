# The layers of src/, each a target that links only the layer below it.
#
# A layer is a set of folders of src/ (a folder's sub-folders that belong to another layer are
# left out of it). Each layer gets an include root of its own under the build folder, made of
# links to just its folders, so that a source of one layer can only include its own layer and
# those below: an include that points upward does not compile. brixel_check_layers adds a build
# step that reads every include of src/ and refuses one that points upward, which also covers
# headers that no source of their own layer compiles.

set(BRIXEL_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)
set(BRIXEL_LAYERS)
set(BRIXEL_LAYER_BELOW)

# brixel_layer(NAME FOLDERS f1 f2 ... [EXCLUDE e1 e2 ...] [LIBS lib ...])
function(brixel_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;EXCLUDE;LIBS" ${ARGN})
  set(src ${CMAKE_SOURCE_DIR}/src)
  set(include_root ${BRIXEL_LAYER_ROOT}/${name})
  file(REMOVE_RECURSE ${include_root})
  set(sources)
  foreach(folder IN LISTS L_FOLDERS)
    # The folder's own entries, linked one by one, so that excluded sub-folders stay out.
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${src}/${folder}
         ${src}/${folder}/*)
    file(MAKE_DIRECTORY ${include_root}/${folder})
    foreach(entry IN LISTS entries)
      if(NOT "${folder}/${entry}" IN_LIST L_EXCLUDE)
        file(CREATE_LINK ${src}/${folder}/${entry} ${include_root}/${folder}/${entry} SYMBOLIC)
        if(IS_DIRECTORY ${src}/${folder}/${entry})
          file(GLOB_RECURSE found CONFIGURE_DEPENDS ${src}/${folder}/${entry}/*.cpp)
          list(APPEND sources ${found})
        elseif(entry MATCHES "\\.cpp$")
          list(APPEND sources ${src}/${folder}/${entry})
        endif()
      endif()
    endforeach()
  endforeach()

  set(target brixel_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_root})
    target_compile_options(${target} PRIVATE ${BRIXEL_WARNINGS})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_root})
    set(scope INTERFACE)
  endif()
  if(BRIXEL_LAYER_BELOW)
    target_link_libraries(${target} ${scope} ${BRIXEL_LAYER_BELOW})
  else()
    target_link_libraries(${target} ${scope} brixel_platform)
  endif()
  if(L_LIBS)
    target_link_libraries(${target} ${scope} ${L_LIBS})
  endif()

  set(BRIXEL_LAYER_BELOW ${target} PARENT_SCOPE)
  set(BRIXEL_LAYERS ${BRIXEL_LAYERS} ${name} PARENT_SCOPE)
  set(BRIXEL_LAYER_FOLDERS_${name} "${L_FOLDERS}" PARENT_SCOPE)
  set(BRIXEL_LAYER_EXCLUDE_${name} "${L_EXCLUDE}" PARENT_SCOPE)
endfunction()

# A build step that refuses any include of src/ that points to a higher layer.
function(brixel_check_layers)
  set(table ${CMAKE_BINARY_DIR}/layers.cmake)
  set(text "set(LAYERS ${BRIXEL_LAYERS})\n")
  foreach(name IN LISTS BRIXEL_LAYERS)
    string(APPEND text "set(FOLDERS_${name} ${BRIXEL_LAYER_FOLDERS_${name}})\n")
    string(APPEND text "set(EXCLUDE_${name} ${BRIXEL_LAYER_EXCLUDE_${name}})\n")
  endforeach()
  file(WRITE ${table} "${text}")
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h
       ${CMAKE_SOURCE_DIR}/src/*.cpp)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/layers.stamp
    COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -DSRC=${CMAKE_SOURCE_DIR}/src
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layers.stamp
    DEPENDS ${checked} ${table} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that includes point only to the same or a lower layer")
  add_custom_target(brixel_layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.stamp)
endfunction()
