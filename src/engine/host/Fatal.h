#pragma once
/// The end of a run that has nothing left to play (no GPU, a missing asset at start-up): the message goes to a
/// message box, where there is a display to show one, and to standard error, and the program exits non-zero.

#include <string>

namespace engine {

[[noreturn]] void fatal(const std::string& title, const std::string& message);

}  // namespace engine
