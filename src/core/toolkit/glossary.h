#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

// The help text of a stat, trait or droid mode. Keys are exact; an unknown one gives "none: " and the key.
std::string StatInfo(std::string_view key);
// The closing paragraph of the effects that a shield keeps off.
std::string_view StringShieldBlocked();

}  // namespace kelvoran
