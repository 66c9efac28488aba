#pragma once
/// Errors are exceptions; the loop catches them at each event, timer and frame, logs them and goes on.

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that could not be read or made sense of. The message names it.
class FileError : public Error {
public:
    FileError(const std::string& path, const std::string& what) : Error(path + ": " + what), _path(path) {}
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace engine
