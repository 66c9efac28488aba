/*
 * Turns an uncaught error into dated text and appends it to a file. Main::onError builds the trace
 * first and then passes it to `append`, which adds the current local time. The file is opened anew
 * for each entry, so no state is held between errors.
 */
#include "app/ErrorLog.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include <fmt/format.h>

namespace app {

namespace {
#ifdef _WIN32
constexpr const char* LINE_END = "\r\n";
#else
constexpr const char* LINE_END = "\n";
#endif
constexpr std::array<const char*, 7> DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr long SECONDS_PER_MINUTE = 60;
constexpr long MINUTES_PER_HOUR = 60;
}  // namespace

std::string ErrorLog::traceOf(const std::exception& error, std::string_view where) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // With a null buffer the call allocates its result, which must be released with free once
    // `type` has its copy. If it fails, the mangled name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string type = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return type + ": " + error.what() + "\n    at " + std::string(where);
}

std::string ErrorLog::dateText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    const long offset = local.tm_gmtoff / SECONDS_PER_MINUTE;  // minutes east of Greenwich
    // The sign is printed apart, so hours and minutes are taken from a positive number: -12600
    // seconds give -210 minutes, then 210, printed as GMT-0330.
    const long magnitude = offset < 0 ? -offset : offset;
    return fmt::format("{} {} {} {:02}:{:02}:{:02} GMT{}{:02}{:02} {}", DAYS.at(local.tm_wday), MONTHS.at(local.tm_mon),
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+',
                       magnitude / MINUTES_PER_HOUR, magnitude % MINUTES_PER_HOUR, local.tm_year + 1900);
}

void ErrorLog::append(const std::filesystem::path& folder, const std::string& trace) {
    // Binary mode keeps Windows from turning the "\n" within LINE_END's "\r\n" into a second
    // "\r\n".
    std::ofstream file(folder / FILE_NAME, std::ios::app | std::ios::binary);
    if (!file) {
        return;
    }
    file << "[" << dateText(std::time(nullptr)) << "] ERROR: " << trace << LINE_END << LINE_END;
}

}  // namespace app
