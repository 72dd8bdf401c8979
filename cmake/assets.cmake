# The system's own Python comes first, since that is the one Debian's numpy and Pillow belong to.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
file(GLOB_RECURSE content CONFIGURE_DEPENDS content/* tools/cook/*.py)
# Rewritten when the list changes, so that removing a source cooks too.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/content.list CONTENT "${content}")
add_custom_command(
  OUTPUT ${ASSETS_DIR}/.cooked.json
  COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/cook/cook.py ${PROJECT_SOURCE_DIR}/content ${ASSETS_DIR}
  DEPENDS ${content} ${PROJECT_BINARY_DIR}/content.list
  COMMENT "Cooking the content")
add_custom_target(assets ALL DEPENDS ${ASSETS_DIR}/.cooked.json)
