# Fails when the sources go against the layers of cmake/Layers.cmake:
# - an include of a header of a layer that the including file's layer does not link, or in
#   quotes of anything but a header of the layers;
# - an include that climbs with ".." (it could name any layer), or one it cannot read;
# - outside platform/win32, an include in angle brackets of any header but those the
#   layer's list allows (the C++ standard library's and its own few): a Windows header,
#   another library's;
# - a layer's target whose target_link_libraries names other layers than the table.
# Every folder is walked to the bottom; a file belongs to the deepest layer that holds it.
# Run as: cmake -DKEYRUNNER_SOURCE=<root> -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.16)

include("${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")
keyrunner_read_layers()

# The layer a path lies in: the longest name of the table that is the path or a folder
# above it; empty outside the layers.
function(layer_of path out)
  set(found "")
  string(LENGTH "${path}" path_length)
  foreach(name IN LISTS keyrunner_layer_names)
    string(LENGTH "${name}" length)
    string(LENGTH "${found}" found_length)
    if(length GREATER path_length OR NOT length GREATER found_length)
      continue()
    endif()
    string(SUBSTRING "${path}/" 0 ${length} start)
    string(SUBSTRING "${path}/" ${length} 1 after)
    if(start STREQUAL name AND after STREQUAL "/")
      set(found "${name}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(problems "")

# Includes.
foreach(name IN LISTS keyrunner_layer_names)
  if(IS_DIRECTORY "${KEYRUNNER_SOURCE}/${name}")
    file(GLOB_RECURSE sources RELATIVE "${KEYRUNNER_SOURCE}"
         "${KEYRUNNER_SOURCE}/${name}/*.h" "${KEYRUNNER_SOURCE}/${name}/*.hpp"
         "${KEYRUNNER_SOURCE}/${name}/*.inl" "${KEYRUNNER_SOURCE}/${name}/*.c"
         "${KEYRUNNER_SOURCE}/${name}/*.cc" "${KEYRUNNER_SOURCE}/${name}/*.cpp"
         "${KEYRUNNER_SOURCE}/${name}/*.cxx")
  elseif(EXISTS "${KEYRUNNER_SOURCE}/${name}")
    set(sources "${name}")
  else()
    set(sources "")
  endif()
  foreach(source IN LISTS sources)
    layer_of("${source}" own)
    if(NOT own STREQUAL name)
      continue()   # a deeper layer's file is checked with that layer
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    file(STRINGS "${KEYRUNNER_SOURCE}/${source}" includes
         REGEX "^[ \t]*#[ \t]*(include|include_next|import)([^a-z_0-9]|$)")
    foreach(line IN LISTS includes)
      string(STRIP "${line}" line)
      if(line MATCHES "#[ \t]*[a-z_]+[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
        set(quoted TRUE)
      elseif(line MATCHES "#[ \t]*[a-z_]+[ \t]*<([^>]+)>")
        set(header "${CMAKE_MATCH_1}")
        set(quoted FALSE)
      else()
        string(APPEND problems "\n  ${source}: ${line}  (an include the check cannot read)")
        continue()
      endif()
      string(REPLACE "\\" "/" header "${header}")
      if("/${header}/" MATCHES "/\\.\\./")
        string(APPEND problems "\n  ${source}: ${line}  (no include climbs with ..)")
        continue()
      endif()
      if(NOT quoted)
        if(NOT own STREQUAL KEYRUNNER_WINDOWS_LAYER AND NOT header IN_LIST keyrunner_headers_${own})
          string(APPEND problems "\n  ${source}: ${line}  (not a header ${own} may include: "
                 "the standard ones and its own list in cmake/Layers.cmake; only "
                 "${KEYRUNNER_WINDOWS_LAYER} includes Windows headers)")
        endif()
        continue()
      endif()
      # The compiler looks beside the including file first, then from the root.
      if(EXISTS "${KEYRUNNER_SOURCE}/${folder}/${header}")
        set(header "${folder}/${header}")
      endif()
      layer_of("${header}" target)
      if(NOT target)
        string(APPEND problems "\n  ${source}: ${line}  (in quotes only the headers of the layers)")
      elseif(NOT target IN_LIST keyrunner_sees_${own})
        string(APPEND problems "\n  ${source}: ${line}  (${own} may not see ${target})")
      endif()
    endforeach()
  endforeach()
endforeach()

# Links: every target_link_libraries of the tree's CMake files, build folders aside.
set(targets "")
foreach(name IN LISTS keyrunner_layer_names)
  list(APPEND targets "${keyrunner_target_${name}}")
  set(layer_of_target_${keyrunner_target_${name}} "${name}")
  set(linked_${name} "")
  set(named_${name} FALSE)
endforeach()
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${KEYRUNNER_SOURCE}" "${KEYRUNNER_SOURCE}/*")
set(cmake_files "")
foreach(top IN LISTS tops)
  if(top MATCHES "^(build|\\.git)" OR NOT IS_DIRECTORY "${KEYRUNNER_SOURCE}/${top}")
    if(top STREQUAL "CMakeLists.txt")
      list(APPEND cmake_files "${top}")
    endif()
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE "${KEYRUNNER_SOURCE}"
       "${KEYRUNNER_SOURCE}/${top}/CMakeLists.txt" "${KEYRUNNER_SOURCE}/${top}/*.cmake")
  list(FILTER found EXCLUDE REGEX "^tests/layers/")   # the planted faults
  list(APPEND cmake_files ${found})
endforeach()
foreach(cmake_file IN LISTS cmake_files)
  file(READ "${KEYRUNNER_SOURCE}/${cmake_file}" text)
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "target_link_libraries[ \t\n]*\\([^)]*\\)" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^target_link_libraries[ \t\n]*\\(|\\)$" "" call "${call}")
    string(REGEX REPLACE "[ \t\n]+" ";" call "${call}")
    list(FILTER call EXCLUDE REGEX "^$|^(PUBLIC|PRIVATE|INTERFACE)$")
    list(POP_FRONT call target)
    if(NOT target IN_LIST targets)
      continue()
    endif()
    set(name "${layer_of_target_${target}}")
    set(named_${name} TRUE)
    foreach(library IN LISTS call)
      if(library IN_LIST targets)
        list(APPEND linked_${name} "${layer_of_target_${library}}")
      elseif(library MATCHES "^keyrunner_" AND NOT library IN_LIST KEYRUNNER_NOT_LAYERS)
        string(APPEND problems "\n  ${cmake_file}: ${target} links ${library}, which the table does not know")
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(name IN LISTS keyrunner_layer_names)
  # A tree of planted faults (no top CMakeLists.txt) holds only some layers' files.
  if(NOT named_${name} AND NOT EXISTS "${KEYRUNNER_SOURCE}/CMakeLists.txt")
    continue()
  endif()
  set(expected ${keyrunner_links_${name}})
  set(actual ${linked_${name}})
  list(SORT expected)
  list(REMOVE_DUPLICATES actual)
  list(SORT actual)
  if(NOT "${actual}" STREQUAL "${expected}")
    list(JOIN actual ", " actual_text)
    list(JOIN expected ", " expected_text)
    if(NOT named_${name})
      set(actual_text "nothing: no target_link_libraries names it")
    endif()
    string(APPEND problems
           "\n  ${keyrunner_target_${name}} links ${actual_text}; the table: ${expected_text}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "Against the layers of cmake/Layers.cmake:${problems}")
endif()
