set(ZY_PRECOMPILED <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>)

# A layer is every source under src/<name>. It sees its own headers and those of the layers it uses, through a
# folder of links, so an include that points the wrong way does not compile.
function(zy_add_layer name optimize)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "USES;LIBRARIES")
  set(view "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${view}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${name}" "${view}/${name}" SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "src/${name}/*.cpp")
  add_library(zy_${name} OBJECT ${sources})
  target_include_directories(zy_${name} PUBLIC "${view}")
  target_compile_options(zy_${name} PRIVATE ${optimize})
  target_precompile_headers(zy_${name} PRIVATE ${ZY_PRECOMPILED})
  list(TRANSFORM layer_USES PREPEND zy_)
  list(REMOVE_ITEM layer_USES zy_)
  target_link_libraries(zy_${name} PUBLIC ${layer_USES} fmt::fmt Threads::Threads PRIVATE ${layer_LIBRARIES})
endfunction()
