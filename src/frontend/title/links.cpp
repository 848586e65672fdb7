/*
 * Passes a link's target to the platform to open, unless it is empty.
 */
#include "frontend/title/links.h"

#include "core/game.h"
#include "engine/platform/platform.h"

namespace kelvoran {

void FollowLink(std::string_view target) {
  if (!target.empty()) TheGame().services.platform.OpenLink(target);
}

}  // namespace kelvoran
