// A language's string file, then a lookup with parameters in it.

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "hearth/locale/LocaleManager.h"
#include "tools/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // This loader answers every request at once with failure and an empty text, so no file is
        // read through it.
        auto locales = engine::make<hearth::LocaleManager>(
            "", [](const std::string&, std::function<void(bool, std::string)> done) { done(false, ""); });
        locales->localeChain = {"fr_FR"};
        locales->parse("fr_FR", "strings", fuzz::text(data, size));
        // Reached only when the parse has not thrown; it asks for the same bundle name.
        locales->getString("strings", "TITLE", {"1", "2"});
    } catch (const engine::Error&) {
    }
    return 0;
}
