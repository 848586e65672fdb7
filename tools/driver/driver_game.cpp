// Apart from the rest, so that a test with an application of its own links none of the game.

#include <utility>

#include "app/application.h"
#include "driver/driver.h"

namespace kelvoran {

Driver::Driver(DriverOptions options) : Driver(MakeApplication, std::move(options)) {}

}  // namespace kelvoran
