#pragma once

#include <string_view>

#include "core/palette.h"
#include "core/vocabulary.h"
#include "frontend/title/edition.h"

// A link without a target is greyed out, and opens nothing.
namespace kelvoran {

constexpr Color LinkColor(std::string_view target, Color live = kWhite) {
  return target.empty() ? kDarkGrey : live;
}

void FollowLink(std::string_view target);

}  // namespace kelvoran
