/*
 * Keeps one process-wide Paths value in a function-local static, built empty on first use.
 */
#include "engine/io/Paths.h"

#include <utility>

namespace engine {

namespace {
Paths& current() {
    static Paths paths;
    return paths;
}
}  // namespace

const Paths& Paths::get() {
    return current();
}

void Paths::set(Paths paths) {
    current() = std::move(paths);
}

}  // namespace engine
