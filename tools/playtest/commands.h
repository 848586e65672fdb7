#pragma once

#include <exception>
#include <span>
#include <string_view>

namespace playtest {

// What follows the command's name.
using Arguments = std::span<const std::string_view>;

// Thrown by a command that cannot make sense of its arguments.
class UsageError : public std::exception {};

// Each gives the program's exit status.
int Saves(Arguments arguments);
int Sheet(Arguments arguments);
int TakeTour(Arguments arguments);
int AuditLayout(Arguments arguments);
int Soak(Arguments arguments);

}  // namespace playtest
