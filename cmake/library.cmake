# quillmarsh_library(NAME [libraries...]) makes the folder NAME a library of all its sources but
# main.cpp. Its headers are included as "NAME/File.h" through a link that only the libraries built
# on it can see, so an include that points upward does not compile.
function(quillmarsh_library name)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})

  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${includes})
endfunction()

# quillmarsh_program(NAME LIBRARY) is the main.cpp in that library's folder.
function(quillmarsh_program name library)
  add_executable(${name} ${library}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  add_dependencies(${name} assets)
endfunction()
