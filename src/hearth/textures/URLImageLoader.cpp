/*
 * Runs one picture load at a time as a race between a loader group and a timer. `loadImage` drops
 * the load under way and starts both; whichever answers first goes through `stop`, which cancels
 * the other, and only then is the outcome dispatched, so listeners see finished fields.
 */
#include "hearth/textures/URLImageLoader.h"

#include "engine/core/Log.h"
#include "engine/io/ImageFile.h"
#include "engine/io/Paths.h"

namespace hearth {

URLImageLoader::~URLImageLoader() {
    stop();
}

std::filesystem::path URLImageLoader::resolve(const std::string& path, const std::filesystem::path& folder) {
    const std::filesystem::path root = folder.empty() ? engine::Paths::get().application : folder;
    // Leading slashes go first because joining an absolute path would discard the root:
    // "/art/a.png" becomes root/art/a.png.
    const std::size_t start = path.find_first_not_of('/');
    return root / (start == std::string::npos ? std::string() : path.substr(start));
}

void URLImageLoader::loadImage(const std::string& src) {
    stop();
    imageSrc = src;
    const std::size_t slash = src.rfind('/');
    fileName = slash == std::string::npos ? src : src.substr(slash + 1);
    bmpImage = nullptr;
    error.clear();
    _timer =
        engine::after(this, timeoutDuration, [this] { fail("[ImageLoader] Image Load Timed Out (" + imageSrc + ")"); });
    // The std::any must hold exactly the pointer type that `arrived` asks for, const included.
    _group = _loader.load({resolve(src, folder).string()}, [](const std::string& path) -> std::any {
        return std::make_shared<const engine::Bitmap>(engine::readImageFile(path));
    });
    _group->loaded.add(this, &URLImageLoader::arrived);
}

void URLImageLoader::arrived(const engine::LoadResult& result) {
    // Without a group the load was already stopped, so a late result is ignored.
    if (!_group) {
        return;
    }
    if (!result.ok()) {
        fail("[ImageLoader] ioErrorHandler: " + result.message());
        return;
    }
    stop();
    bmpImage = result.as<std::shared_ptr<const engine::Bitmap>>();
    complete.dispatch(*this);
}

void URLImageLoader::fail(const std::string& trace) {
    engine::log(trace);
    stop();
    bmpImage = nullptr;
    error = trace;
    ioError.dispatch(*this);
}

void URLImageLoader::stop() {
    if (_group) {
        _group->cancel();
        _group = nullptr;
    }
    if (_timer != 0) {
        engine::cancel(_timer);
        _timer = 0;
    }
}

void URLImageLoader::destroy() {
    stop();
    bmpImage = nullptr;
    Object::destroy();
}

}  // namespace hearth
