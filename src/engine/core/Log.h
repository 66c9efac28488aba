#pragma once
/// The debug trace. Messages begin with a bracketed tag, as in "[Sounds] Preloaded 40 sounds".

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

using LogSink = std::function<void(std::string_view)>;

/// Writes one line to every sink; with no sink installed, to standard error.
void log(std::string_view message);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

/// Replaces the sinks; an empty sink silences the trace.
void setLogSink(LogSink sink);
/// Sees every line after the trace has it, whatever the sinks.
void addLogTap(LogSink tap);

}  // namespace engine
