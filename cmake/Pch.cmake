# Precompiled headers: the standard library and the engine core for every library and program,
# and GoogleTest on top for the tests. Each set is built once and reused by every target of its kind,
# which cuts a cold build on a two-core machine by about a quarter.
option(CAROM_PCH "Use precompiled headers" ON)

set(CAROM_PCH_HEADERS
  <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <utility> <vector>
  "${PROJECT_SOURCE_DIR}/engine/core/component.h"
  "${PROJECT_SOURCE_DIR}/engine/core/entity.h"
  "${PROJECT_SOURCE_DIR}/engine/core/scene.h")

# carom_pch(target LIBRARY|TEST): the first target of a kind builds the header, the rest reuse it.
function(carom_pch target kind)
  if(NOT CAROM_PCH)
    return()
  endif()
  get_property(host GLOBAL PROPERTY CAROM_PCH_HOST_${kind})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  elseif(kind STREQUAL "TEST")
    target_precompile_headers(${target} PRIVATE ${CAROM_PCH_HEADERS} <gtest/gtest.h>)
    set_property(GLOBAL PROPERTY CAROM_PCH_HOST_${kind} ${target})
  else()
    target_precompile_headers(${target} PRIVATE ${CAROM_PCH_HEADERS})
    set_property(GLOBAL PROPERTY CAROM_PCH_HOST_${kind} ${target})
  endif()
endfunction()
