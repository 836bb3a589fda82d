# Fails when a source includes a header of a layer it must not see, or when code outside
# platform/win32 includes a Windows header. Run as: cmake -DKEYRUNNER_SOURCE=<root> -P this.
#
# Layers, by folder, and the folders each may include from (its own among them):
cmake_minimum_required(VERSION 3.16)

set(layer_names platform platform/sim platform/win32 catalogue system ui/framework ui app)
set(sees_platform       platform)
set(sees_platform/sim   platform platform/sim)
set(sees_platform/win32 platform platform/win32)
set(sees_catalogue      platform catalogue)
set(sees_system         platform catalogue system)
set(sees_ui/framework   platform ui/framework)
set(sees_ui             platform catalogue system ui/framework ui)
# The program's entry is glue: it makes the real platform and hands it to the application.
set(sees_app            platform catalogue system ui/framework ui app platform/win32)

# The layer a path lies in: the longest folder of the list that starts it.
function(layer_of path out)
  set(found "")
  foreach(name IN LISTS layer_names)
    string(LENGTH "${name}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    string(LENGTH "${found}" found_length)
    if(start STREQUAL "${name}/" AND length GREATER found_length)
      set(found "${name}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(windows_headers windows.h commdlg.h shellapi.h shlobj.h objbase.h winuser.h winbase.h
    wingdi.h winreg.h shobjidl.h)

set(problems "")
foreach(name IN LISTS layer_names)
  file(GLOB sources RELATIVE "${KEYRUNNER_SOURCE}"
       "${KEYRUNNER_SOURCE}/${name}/*.h" "${KEYRUNNER_SOURCE}/${name}/*.cpp")
  foreach(source IN LISTS sources)
    layer_of("${source}" own)
    if(NOT own STREQUAL name)
      continue()   # a file of a deeper folder is checked with that folder
    endif()
    file(STRINGS "${KEYRUNNER_SOURCE}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        layer_of("${CMAKE_MATCH_1}" target)
        if(target AND NOT target IN_LIST sees_${own})
          string(APPEND problems "\n  ${source}: ${line}  (${own} may not see ${target})")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        string(TOLOWER "${CMAKE_MATCH_1}" header)
        if(header IN_LIST windows_headers AND NOT own STREQUAL "platform/win32")
          string(APPEND problems "\n  ${source}: ${line}  (only platform/win32 includes Windows headers)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layers:${problems}")
endif()
