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

find_path(KELVORAN_FONT_FOLDER Play-Regular.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/play play TTF DOC "Where the Play font is")
find_file(KELVORAN_SOUND_FONT FluidR3_GM.sf2 REQUIRED PATHS /usr/share/sounds/sf2 /usr/share/soundfonts
          DOC "The instruments that play the scores")

# The list itself is a dependency, so that taking a source away is noticed too.
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${assets}/*.svg ${assets}/*.csd ${assets}/*.inc ${assets}/*.abc
     ${assets}/*.txt)
file(CONFIGURE OUTPUT ${generated}/asset_sources.txt CONTENT "${asset_sources}")

set(data ${PROJECT_BINARY_DIR}/data)
add_custom_command(
  OUTPUT ${data}/index.txt
  COMMAND kelvoran-bake $<IF:$<BOOL:${KELVORAN_DRAFT_ASSETS}>,draft,data> ${assets} ${data}
          ${KELVORAN_FONT_FOLDER} ${KELVORAN_SOUND_FONT}
  DEPENDS kelvoran-bake ${asset_sources} ${generated}/asset_sources.txt
  COMMENT "Baking the pictures, sounds and music" VERBATIM)
add_custom_target(data ALL DEPENDS ${data}/index.txt)

# The documents that the game can open, laid out as they are installed.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/doc)
foreach(document IN ITEMS README.md CHANGELOG.md docs)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${document} ${PROJECT_BINARY_DIR}/doc/${document} SYMBOLIC)
endforeach()
