#pragma once
// The playtest's view of the day being played: the second day, an insane campaign and its bosses, and a way to
// hand the wave director a day of the script's own.

#include <filesystem>

namespace playtest {

class Driver;

/// `scriptFolder` is where a script's own wave files are looked for.
void addDayCommands(Driver& driver, const std::filesystem::path& scriptFolder);

}  // namespace playtest
