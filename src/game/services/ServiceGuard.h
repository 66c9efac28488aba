#pragma once
/// One call into an outside service, fenced: a service that fails is logged under its tag and otherwise ignored, so
/// that nothing of it reaches play. A call that hands the service a key or a token logs none of the error's words,
/// since a client may quote what it was given.

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace game::services {

enum class Words { Logged, Kept };

/// Runs `call`; true when it returned.
template <class Call>
bool guarded(std::string_view tag, std::string_view what, Call&& call, Words words = Words::Logged) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::exception& error) {
        if (words == Words::Logged) {
            engine::log("[{}] {} failed: {}", tag, what, error.what());
        } else {
            engine::log("[{}] {} failed", tag, what);
        }
        return false;
    }
}

/// Runs `ask`; its answer, or `otherwise` when it fails.
template <class T, class Ask>
T answered(std::string_view tag, std::string_view what, T otherwise, Ask&& ask) {
    T answer = std::move(otherwise);
    guarded(tag, what, [&] { answer = std::forward<Ask>(ask)(); });
    return answer;
}

}  // namespace game::services
