# The layers: the one table of what may use what, read by cmake/CheckLayers.cmake.
# Each row: a folder of the sources (for the program's entry, a file), the CMake target its
# sources are built into, and the layers that target's target_link_libraries names, all of
# them and no more. A layer's sources may include the headers of their own layer and of
# every layer it links, directly or through the links of those.
set(KEYRUNNER_LAYERS
  # folder         target                 links
  "platform        keyrunner_platform"
  "platform/sim    keyrunner_sim          platform"
  "platform/win32  keyrunner_win32        platform"
  "catalogue       keyrunner_catalogue    platform"
  "system          keyrunner_system       platform"
  "ui/framework    keyrunner_framework    platform"
  "ui              keyrunner_ui           ui/framework system catalogue platform"
  "app             keyrunner_app          ui"
  # The program's entry is glue: it makes the real platform and hands it to the application.
  "app/Main.cpp    Keyrunner              app platform/win32"
)
# Libraries a layer links that are no layer: the build's options and the resource script.
set(KEYRUNNER_NOT_LAYERS keyrunner_size_options keyrunner_resources)

# Reads the table into keyrunner_layer_names, and for each layer NAME the variables
# keyrunner_target_NAME, keyrunner_links_NAME and keyrunner_sees_NAME (itself and all it
# links, transitively).
macro(keyrunner_read_layers)
  set(keyrunner_layer_names "")
  foreach(row IN LISTS KEYRUNNER_LAYERS)
    string(REGEX REPLACE "[ \t]+" ";" row "${row}")
    list(POP_FRONT row name target)
    list(APPEND keyrunner_layer_names "${name}")
    set(keyrunner_target_${name} "${target}")
    set(keyrunner_links_${name} "${row}")
  endforeach()
  foreach(name IN LISTS keyrunner_layer_names)
    set(keyrunner_sees_${name} "${name}")
    set(pending ${keyrunner_links_${name}})
    while(pending)
      list(POP_FRONT pending next)
      if(NOT next IN_LIST keyrunner_sees_${name})
        list(APPEND keyrunner_sees_${name} "${next}")
        list(APPEND pending ${keyrunner_links_${next}})
      endif()
    endwhile()
  endforeach()
endmacro()
