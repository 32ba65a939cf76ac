# The two kinds of target that the project is made of, and the precompiled header that they share.

set(KARDELO_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <unordered_map> <variant> <vector>
    <QByteArray> <QHash> <QList> <QMap> <QPointF> <QRectF> <QString> <QStringList>)

# Makes a target that only precompiles the given headers, for other targets to reuse.
function(kardelo_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Core)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

kardelo_precompiled_header(kardelo_pch ${KARDELO_COMMON_HEADERS})

# kardelo_library(<name> [SOURCES ...] [DEPENDS ...] [PRIVATE_DEPENDS ...])
# Subfolders add their own files with target_sources().
function(kardelo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE_DEPENDS})
    target_precompile_headers(${name} REUSE_FROM kardelo_pch)
endfunction()

# kardelo_program(<name> SOURCES ... DEPENDS ...)
function(kardelo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS})
    target_precompile_headers(${name} REUSE_FROM kardelo_pch)
endfunction()
