#pragma once

namespace kelvoran {

struct Vitals;

// What decides that a creature or a ship has had enough.
struct Nerve {
  // Call it every frame. About once a second a badly hurt body has one chance in four to break.
  bool CheckFlee(const Vitals& body);

  int runCheckFlee = 0;
};

}  // namespace kelvoran
