/*
 * Checks the text of the error log: the dated head of an entry, the blank line after it, the type
 * named in a trace and the zone in a date. Writing is tried both in a temporary folder and at a
 * path that cannot be written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "app/ErrorLog.h"

namespace app {
namespace {

// Read as binary so that line ends are compared as written. A file that cannot be opened gives an
// empty text.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ErrorLog, EachErrorAddsOneDatedEntryAndKeepsTheEarlierOnes) {
    const auto folder = std::filesystem::temp_directory_path() / ("errorlog-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    ErrorLog::append(folder, "std::runtime_error: first\n    at a timer");
    ErrorLog::append(folder, "std::runtime_error: second\n    at a frame");

    const std::string text = readAll(folder / ErrorLog::FILE_NAME);
    // Matches a head such as "[Thu Jan 1 00:00:00 GMT+0000 1970] ERROR: "; the day of the month
    // has one or two digits.
    const std::regex entry(R"(\[\w{3} \w{3} \d{1,2} \d\d:\d\d:\d\d GMT[+-]\d{4} \d{4}\] ERROR: )");
    const auto entries = std::distance(std::sregex_iterator(text.begin(), text.end(), entry), std::sregex_iterator());
    EXPECT_EQ(entries, 2);
    EXPECT_LT(text.find("first"), text.find("second"));
    EXPECT_NE(text.find("at a timer\n\n["), std::string::npos);
    EXPECT_TRUE(text.ends_with("at a frame\n\n"));
    std::filesystem::remove_all(folder);
}

TEST(ErrorLog, ATraceNamesTheErrorsTypeAsTheCodeWritesIt) {
    EXPECT_EQ(ErrorLog::traceOf(std::runtime_error("boom"), "a timer"), "std::runtime_error: boom\n    at a timer");
}

TEST(ErrorLog, AFolderThatCannotBeWrittenWritesNothing) {
    EXPECT_NO_THROW(ErrorLog::append("/nonexistent/folder", "lost"));
}

TEST(ErrorLog, TheDateHasTheZonesSignedOffset) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(ErrorLog::dateText(0), "Thu Jan 1 00:00:00 GMT+0000 1970");
    ::setenv("TZ", "XST+03:30", 1);
    ::tzset();
    // A POSIX zone counts hours west of Greenwich as positive, so +03:30 is printed as -0330 and
    // midnight becomes 20:30 of the day before.
    EXPECT_EQ(ErrorLog::dateText(0), "Wed Dec 31 20:30:00 GMT-0330 1969");
    ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace app
