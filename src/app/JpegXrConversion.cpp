/*
 * Converts a folder of atlas pictures into two target folders and mirrors those in the debug
 * build's assets. Descriptions are copied at once, while each picture gets its own timer. The
 * timers share one static count, and the callback that brings it to zero makes the debug copy and
 * starts the wait before `done`. Because the count is shared, a second run must not begin while
 * pictures are pending.
 */
#include "app/JpegXrConversion.h"

#include <chrono>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/JpegXr.h"

namespace app {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr engine::Ms LOAD_STAGGER = 50ms;  // between the starts of two pictures
constexpr engine::Ms FINISH_WAIT = 500ms;
constexpr double WORST_QUANTISATION = 255;
constexpr const char* SOURCE = "src/assets/texturePacker/exports";
constexpr const char* TARGET = "src/assets/texturePacker/exports-jpgxr";
constexpr const char* TARGET_HD = "src/assets/texturePacker/exports-jpgxr-hd";
constexpr const char* DEBUG_COPY = "bin-debug/assets/texturePacker";

struct State {
    int pending = 0;
};

State& state() {
    static State instance;
    return instance;
}

// A failed removal is ignored, but a folder that cannot be created throws, since the conversion
// has nowhere to write without it.
void emptyFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
}

/// Each target replaces its copy in the debug build's assets; a copy that fails is left as it is.
void copyToDebugBuild(const fs::path& project) {
    for (const char* target : {TARGET, TARGET_HD}) {
        const fs::path from = project / target;
        const fs::path to = project / DEBUG_COPY / from.filename();
        std::error_code ignored;
        // Cleared first, because fs::copy without an overwrite option fails on a file that already
        // exists, and pictures since removed would linger.
        fs::remove_all(to, ignored);
        fs::create_directories(to.parent_path(), ignored);
        fs::copy(from, to, fs::copy_options::recursive, ignored);
    }
}

void finish(const engine::Object* owner, const fs::path& project, const std::function<void()>& done) {
    copyToDebugBuild(project);
    engine::after(owner, FINISH_WAIT, done);
}

}  // namespace

void JpegXrConversion::run(const engine::Object* owner, const fs::path& projectFolder, bool onIOS,
                           std::function<void()> done) {
    const fs::path source = projectFolder / SOURCE;
    if (!engine::folderExists(source)) {
        engine::log("[JpegXrConversion] No pictures at {}: nothing to convert", source.string());
        engine::after(owner, FINISH_WAIT, std::move(done));
        return;
    }
    emptyFolder(projectFolder / TARGET);
    emptyFolder(projectFolder / TARGET_HD);
    // The divisor is a double, so the fraction survives: 1 - 18 / 255 is about 0.929, and on iOS 1
    // - 15 / 255 is about 0.941.
    const double quality = 1 - (onIOS ? IOS_QUANTISATION : QUANTISATION) / WORST_QUANTISATION;
    std::vector<std::string> names = engine::listFolder(source);
    // Each picture starts at its place in the listing, the descriptions counted too.
    struct Picture {
        fs::path from, to;
        long long place = 0;
    };
    std::vector<Picture> pictures;
    long long place = 0;
    // Walks the listing from its end. For a.png, a.xml, b.png, b.xml the places are b.xml 0, b.png
    // 1, a.xml 2, a.png 3, so the pictures start after 50 and 150 ms.
    for (auto name = names.rbegin(); name != names.rend(); ++name, ++place) {
        const fs::path from = source / *name;
        // "-hd" anywhere in the name selects the folder, for descriptions too, so each stays
        // beside its picture.
        const fs::path to = projectFolder / (name->find("-hd") != std::string::npos ? TARGET_HD : TARGET) / *name;
        if (from.extension() == ".xml") {
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        } else if (fs::is_regular_file(from)) {
            pictures.push_back({from, to, place});
        }
    }
    // Set in full before any timer is made, so that only the last picture can bring it to zero.
    state().pending = static_cast<int>(pictures.size());
    // Without pictures no callback would ever count down, so the end is reached from here.
    if (pictures.empty()) {
        finish(owner, projectFolder, done);
        return;
    }
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    for (const Picture& picture : pictures) {
        engine::after(owner, LOAD_STAGGER * picture.place,
                      [owner, projectFolder, from = picture.from, to = picture.to, quality, shared] {
                          // A picture that fails is logged and still counted below; otherwise the
                          // count would never reach zero and `done` would not run.
                          try {
                              engine::writeFile(to, engine::encodeJpegXr(engine::readImageFile(from), quality));
                              engine::log("Image Loaded: {} {}", state().pending, to.string());
                          } catch (const std::exception& error) {
                              engine::log("[JpegXrConversion] {} stays unconverted: {}", from.string(), error.what());
                          }
                          if (--state().pending == 0) {
                              finish(owner, projectFolder, *shared);
                          }
                      });
    }
}

int JpegXrConversion::pending() {
    return state().pending;
}

}  // namespace app
