# The bake's two steps: the manifest into constants, and the sources into the data folder.

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(generated ${PROJECT_BINARY_DIR}/generated)

add_custom_command(
  OUTPUT ${generated}/assets.h ${generated}/assets/sprites.h ${generated}/assets/sounds.h
  COMMAND kelvoran-bake header ${assets} ${generated}
  DEPENDS kelvoran-bake ${assets}/manifest.txt
  COMMENT "Naming the assets" VERBATIM)
add_custom_target(asset_headers DEPENDS ${generated}/assets.h)
add_library(asset_names INTERFACE)
target_include_directories(asset_names INTERFACE ${generated})
add_dependencies(asset_names asset_headers)
