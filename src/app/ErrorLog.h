#pragma once
/// The error log "errors.txt": every error that nothing caught is appended to it, dated, with its trace, so that a
/// player can send it in. Earlier entries stay.

#include <ctime>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

class ErrorLog {
public:
    ErrorLog() = delete;

    static constexpr const char* FILE_NAME = "errors.txt";

    /// One entry: "[" date "] ERROR: " trace and two line endings. Nothing is written when the file cannot be
    /// opened.
    static void append(const std::filesystem::path& folder, const std::string& trace);
    /// The trace of an error: its type as the code names it and its message, then where the loop caught it.
    static std::string traceOf(const std::exception& error, std::string_view where);
    /// "Mon Dec 28 23:46:54 GMT+0000 2026": local time, with the zone's offset.
    static std::string dateText(std::time_t when);
};

}  // namespace app
