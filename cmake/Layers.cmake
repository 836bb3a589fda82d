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

# The headers in angle brackets a layer may include. The door to Windows includes what it
# needs; every other layer is portable: the C++ standard library's headers, and the few
# others its own row names. Anything else (a Windows header, another library's) is refused.
set(KEYRUNNER_WINDOWS_LAYER platform/win32)
set(KEYRUNNER_STANDARD_HEADERS
  algorithm any array atomic barrier bit bitset charconv chrono compare complex concepts
  condition_variable coroutine deque exception execution filesystem format forward_list
  fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator
  latch limits list locale map memory memory_resource mutex new numbers numeric optional
  ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex
  source_location span sstream stack stdexcept stop_token streambuf string string_view
  syncstream system_error thread tuple type_traits typeindex typeinfo unordered_map
  unordered_set utility valarray variant vector version
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal
  cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)
set(KEYRUNNER_LAYER_HEADERS
  # layer         headers beside the standard ones
  "platform/sim   iconv.h"              # the host's code pages
  "app            bits/functexcept.h"   # the C++ library's throw helpers, defined there
)

# Reads the table into keyrunner_layer_names, and for each layer NAME the variables
# keyrunner_target_NAME, keyrunner_links_NAME, keyrunner_sees_NAME (itself and all it
# links, transitively) and keyrunner_headers_NAME (the headers in angle brackets it may
# include; empty for the Windows layer, which may include any).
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
    set(keyrunner_headers_${name} ${KEYRUNNER_STANDARD_HEADERS})
  endforeach()
  foreach(row IN LISTS KEYRUNNER_LAYER_HEADERS)
    string(REGEX REPLACE "[ \t]+" ";" row "${row}")
    list(POP_FRONT row name)
    list(APPEND keyrunner_headers_${name} ${row})
  endforeach()
  set(keyrunner_headers_${KEYRUNNER_WINDOWS_LAYER} "")
endmacro()
