# Where the title screen's links lead: a web address, or a document that is shipped with the game. A packager
# sets them when configuring, as in -DKELVORAN_LINK_FORUM=https://example.org. An empty link is greyed out.

set(KELVORAN_LINK_RELEASE_NOTES "CHANGELOG.md" CACHE STRING "Opened by the version number")
set(KELVORAN_LINK_TUTORIAL "docs/playing.md" CACHE STRING "Opened by \"Video Tutorial\"")
set(KELVORAN_LINK_TRAILER "" CACHE STRING "Opened by \"Trailer\"")
set(KELVORAN_LINK_STORE "" CACHE STRING "Opened by \"Rate us !\" and the rating prompt")
set(KELVORAN_LINK_FORUM "" CACHE STRING "Opened by \"Forums\"")
set(KELVORAN_LINK_COMMUNITY "" CACHE STRING "Opened by \"Community Page\"")
set(KELVORAN_LINK_CHAT "" CACHE STRING "Opened by the chat icon")
set(KELVORAN_LINK_NEWS "" CACHE STRING "Opened by the news icon")

configure_file(src/frontend/title/edition.h.in generated/frontend/title/edition.h @ONLY)
