// A scene's group of atlases against its largest atlas alone: the group's files decode side by side on the
// loader's workers, so the whole group should take little longer than its slowest atlas (at most 1.5 times).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/host/GlContext.h"
#include "engine/io/Files.h"
#include "engine/io/JpegXr.h"
#include "engine/io/Loader.h"
#include "hearth/textures/TextureManager.h"

namespace hearth {
namespace {

constexpr int LARGE = 2048;  // pixels a side of the group's largest atlas
constexpr int SMALL = 1024;  // and of the others
constexpr int SMALL_ATLASES = 3;
constexpr int REGIONS = 64;  // in each description

/// Noisy pictures, which decode as slowly as real art, in JPEG XR under ".png" names, as the game keeps them.
struct Files {
    Files() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        context.emplace(engine::GlContext::Options{.width = 64, .height = 64, .visible = false, .highDensity = false});
        std::string pattern = (std::filesystem::temp_directory_path() / "riffwarden-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        write("large", LARGE);
        for (int i = 0; i < SMALL_ATLASES; ++i) {
            write("small" + std::to_string(i), SMALL);
        }
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void write(const std::string& name, int size) {
        engine::Random random(static_cast<std::uint64_t>(size + static_cast<int>(atlases.size())));
        engine::Bitmap bitmap(size, size);
        for (std::uint8_t& value : bitmap.pixels) {
            value = static_cast<std::uint8_t>(random.nextInt(256));
        }
        engine::writeFile(folder / (name + ".png"), engine::encodeJpegXr(bitmap, 0.9));
        std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
        const int side = size / 8;
        for (int i = 0; i < REGIONS; ++i) {
            xml += "<SubTexture name=\"" + name + "/" + std::to_string(i) + "\" x=\"" + std::to_string(i % 8 * side) +
                   "\" y=\"" + std::to_string(i / 8 * side) + "\" width=\"" + std::to_string(side) + "\" height=\"" +
                   std::to_string(side) + "\"/>";
        }
        engine::writeText(folder / (name + ".xml"), xml + "</TextureAtlas>");
        atlases.push_back(name);
    }

    std::optional<engine::GlContext> context;
    std::filesystem::path folder;
    std::vector<std::string> atlases;
    engine::Loader loader;
};

Files& files() {
    static Files shared;
    return shared;
}

void loadAtlases(benchmark::State& state, const std::vector<std::string>& names) {
    Files& f = files();
    f.context->makeCurrent();
    for (auto _ : state) {
        auto manager = engine::make<TextureManager>(f.loader);
        for (const std::string& name : names) {
            manager->enqueue(f.folder / (name + ".png"));
            manager->enqueue(f.folder / (name + ".xml"));
        }
        bool done = false;
        manager->loadQueue([&done](double ratio) { done = ratio >= 1; });
        f.loader.finishAll();
        if (!done || manager->atlasNames().size() != names.size()) {
            state.SkipWithError("the atlases did not load");
            break;
        }
        manager->purge();
    }
    state.counters["atlases"] = static_cast<double>(names.size());
    state.counters["workers"] = f.loader.workers();
}

void group(benchmark::State& state) {
    loadAtlases(state, files().atlases);
}

void slowestAtlas(benchmark::State& state) {
    loadAtlases(state, {files().atlases.front()});
}

BENCHMARK(group)->Name("Textures/Group")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(slowestAtlas)->Name("Textures/SlowestAtlas")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hearth
