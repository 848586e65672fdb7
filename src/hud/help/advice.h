#pragma once

namespace kelvoran {

class obj_rUrivoParent;

// The droid names what the player lacks most, or else cheers.
void AskrUrivo(obj_rUrivoParent& droid);

}  // namespace kelvoran
