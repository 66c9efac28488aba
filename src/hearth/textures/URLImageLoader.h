#pragma once
/// Fetches one picture by path, decodes it on the loader's workers and reports how it went, with a time-out over
/// the whole load. The particle systems and the atlas loader take their pictures through it.
///
/// A load has exactly one outcome: `complete` or `ioError`, once. A picture that arrives after its time-out, or
/// after `destroy`, is dropped unseen.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/io/Bitmap.h"
#include "engine/io/Loader.h"

namespace hearth {

class URLImageLoader : public engine::Object {
public:
    static constexpr engine::Ms TIMEOUT{1000000};  // 1000 seconds: only a load that has truly stalled

    explicit URLImageLoader(engine::Loader& loader) : _loader(loader) {}
    ~URLImageLoader() override;

    /// May be changed before `loadImage`.
    engine::Ms timeoutDuration = TIMEOUT;
    /// Paths are relative to it; a leading "/" means its root too. Empty takes the application folder.
    std::filesystem::path folder;

    /// The decoded picture after `complete`; null before, after a failure and after `destroy`.
    std::shared_ptr<const engine::Bitmap> bmpImage;
    /// The path asked for last, and its file name with the extension.
    std::string imageSrc;
    std::string fileName;
    /// What the caller loads the picture for: the name of an atlas, a piece or a particle system.
    std::string data;
    /// Why the last load failed, naming the file; empty otherwise.
    std::string error;

    engine::Signal<URLImageLoader&> complete;
    engine::Signal<URLImageLoader&> ioError;

    /// Starts a load and returns at once.
    void loadImage(const std::string& imageSrc);
    /// Frees the picture and drops a load under way, which then reports nothing.
    void destroy() override;

    /// Where a path of the application folder lies.
    static std::filesystem::path resolve(const std::string& path, const std::filesystem::path& folder = {});

private:
    void arrived(const engine::LoadResult& result);
    void fail(const std::string& trace);
    void stop();

    engine::Loader& _loader;
    std::shared_ptr<engine::LoadGroup> _group;
    engine::TimerId _timer = 0;
};

}  // namespace hearth
