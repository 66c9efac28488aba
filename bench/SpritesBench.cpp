// Ten thousand small moving, turning pictures: once through the display tree, once written straight into the
// painter's buffer. The tree should cost little more than the raw quads, in one draw call, with no allocation in
// a frame.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "Allocations.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/host/GlContext.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr int WIDTH = 1280;  // pixels, and points at scale 1
constexpr int HEIGHT = 720;
constexpr int GROUPS = 10;     // top-level containers
constexpr int SUBGROUPS = 10;  // containers in each
// Together with the counts above this makes 10 x 10 x 100 = 10,000 pictures.
constexpr int PER_SUBGROUP = 100;
constexpr int SPRITES = GROUPS * SUBGROUPS * PER_SUBGROUP;
constexpr double SIZE = 8;     // points
constexpr double SPEED = 3;    // points per frame at most
constexpr double SPIN = 0.05;  // radians per frame at most
constexpr int ATLAS = 64;      // pixels; 8 x 8 regions of 8 x 8

// One picture's motion. The position is local to the innermost container, as the tree needs it;
// the raw benchmark has no containers and adds the offsets itself to reach the same place on
// screen.
struct Mover {
    double x, y, vx, vy, rotation, spin;
    double offsetX, offsetY;  // of the containers above it
    // Counts the atlas row by row: the column is region % 8 and the row region / 8, so region 13
    // is column 5 of row 1.
    int region;

    void step() {
        x += vx;
        y += vy;
        if (x < 0 || x > WIDTH) {
            vx = -vx;
        }
        if (y < 0 || y > HEIGHT) {
            vy = -vy;
        }
        rotation += spin;
    }
};

/// The GL context, painter, atlas and the movers, shared by both benchmarks.
struct Scene {
    // The order matters: SDL reads the driver hint when its video part starts, and a GL context
    // must be current before GL objects can be made.
    Scene() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        context.emplace(GlContext::Options{.width = WIDTH, .height = HEIGHT, .visible = false, .highDensity = false});
        painter = std::make_unique<Painter>();
        Bitmap pixels(ATLAS, ATLAS);
        for (int y = 0; y < ATLAS; ++y) {
            for (int x = 0; x < ATLAS; ++x) {
                std::uint8_t* p = pixels.at(x, y);
                // Red climbs with x and green with y, so regions differ from one another. The
                // largest value is 63 * 4 = 252, which still fits a byte.
                p[0] = static_cast<std::uint8_t>(x * 4);
                p[1] = static_cast<std::uint8_t>(y * 4);
                p[2] = 200;
                p[3] = 255;
            }
        }
        atlas = Texture::fromBitmap(pixels);
        // A fixed seed, so that runs can be compared with one another.
        Random random(7);
        for (int i = 0; i < SPRITES; ++i) {
            // Recovers the containers from the index, in the order in which the tree is filled.
            // Picture 1234 is in group 1 and subgroup 12 % 10 = 2, so its offset is (1 * 3 + 2, 1
            // * 2 + 2) = (5, 4). These factors must stay equal to the positions spritesTree gives
            // its containers, or the two benchmarks draw different pictures.
            const int group = i / (SUBGROUPS * PER_SUBGROUP);
            const int subgroup = (i / PER_SUBGROUP) % SUBGROUPS;
            const double offsetX = group * 3.0 + subgroup * 1.0;
            const double offsetY = group * 2.0 + subgroup * 1.0;
            // Subtracting the offset turns a random place on the screen into a local one. Velocity
            // and spin go from minus to plus their limit, since random * 2 - 1 covers -1 to 1.
            movers.push_back({random.next() * WIDTH - offsetX, random.next() * HEIGHT - offsetY,
                              (random.next() * 2 - 1) * SPEED, (random.next() * 2 - 1) * SPEED, random.next() * 6.28,
                              (random.next() * 2 - 1) * SPIN, offsetX, offsetY, i % 64});
        }
    }

    // Members are destroyed in reverse order, so the context, declared first, outlives the painter
    // and the atlas that depend on it.
    std::optional<GlContext> context;
    std::unique_ptr<Painter> painter;
    std::shared_ptr<Texture> atlas;
    std::vector<Mover> movers;
};

// Built at the first call, so the set-up runs once however often the library calls the benchmarks.
Scene& scene() {
    static Scene shared;
    return shared;
}

/// `frameAllocations` counts inside the frames only, not the benchmark library's own bookkeeping.
void report(benchmark::State& state, std::size_t frameAllocations, int drawCalls) {
    state.counters["drawCalls"] = drawCalls;
    // The library divides this sum by the number of iterations: 500 allocations over 100 frames
    // are shown as 5. The draw calls are those of the last frame alone.
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(frameAllocations), benchmark::Counter::kAvgIterations);
}

void spritesTree(benchmark::State& state) {
    Scene& s = scene();
    auto stage = make<Stage>(WIDTH, HEIGHT);
    std::vector<Image*> images;
    // A copy, so that the shared movers keep their start and every run of either benchmark begins
    // from the same positions.
    std::vector<Mover> movers = s.movers;
    // As in a game, images of one atlas region share its texture.
    std::vector<std::shared_ptr<Texture>> regions;
    for (int r = 0; r < 64; ++r) {
        // Region 13 is the square at (40, 8), 8 points a side.
        regions.push_back(Texture::region(s.atlas, {(r % 8) * SIZE, (r / 8) * SIZE, SIZE, SIZE}));
    }
    for (int g = 0; g < GROUPS; ++g) {
        auto group = make<Sprite>();
        stage->mainRoot().addChild(group);
        group->setPosition(g * 3.0, g * 2.0);
        for (int sg = 0; sg < SUBGROUPS; ++sg) {
            auto subgroup = make<Sprite>();
            group->addChild(subgroup);
            subgroup->setPosition(sg, sg);
            for (int i = 0; i < PER_SUBGROUP; ++i) {
                // The number of images made so far is the index of the next one, which keeps
                // images[i] and movers[i] paired for the frame loop.
                const Mover& m = movers[images.size()];
                auto image = make<Image>(regions[static_cast<std::size_t>(m.region)]);
                // Position and rotation then refer to the picture's centre, as they do in the raw
                // version's corners.
                image->setPivot(SIZE / 2, SIZE / 2);
                subgroup->addChild(image);
                images.push_back(image.get());
            }
        }
    }
    stage->render(*s.painter);  // warm up
    glFinish();
    std::size_t frameAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocations();
        for (std::size_t i = 0; i < images.size(); ++i) {
            Mover& m = movers[i];
            m.step();
            images[i]->setPosition(m.x, m.y);
            images[i]->setRotation(m.rotation);
        }
        stage->render(*s.painter);
        // Waits until GL has carried out the frame, so that the time covers the drawing and not
        // only the queueing of commands.
        glFinish();
        frameAllocations += bench::allocations() - before;
    }
    report(state, frameAllocations, s.painter->lastFrameDrawCalls());
}

// Does by hand what the tree does for the same movers: moves each one, turns its four corners and
// writes them as vertices, with no display object between.
void spritesRaw(benchmark::State& state) {
    Scene& s = scene();
    std::vector<Mover> movers = s.movers;
    const GlTexture& texture = s.atlas->gl();
    // One region in texture coordinates: 8 / 64 = 0.125. Region 13 starts at u 0.625, v 0.125.
    const double unit = SIZE / ATLAS;
    s.painter->beginFrame(WIDTH, HEIGHT, 1);
    s.painter->endFrame();
    glFinish();
    std::size_t frameAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocations();
        s.painter->beginFrame(WIDTH, HEIGHT, 1);
        // The loop below writes four vertices for each mover through this pointer, 40,000 in all,
        // so the number of movers must equal SPRITES.
        Vertex* v = s.painter->appendQuads(texture, Smoothing::Bilinear, BlendMode::Normal, SPRITES);
        for (Mover& m : movers) {
            m.step();
            const double cos = std::cos(m.rotation);
            const double sin = std::sin(m.rotation);
            const double cx = m.x + m.offsetX;
            const double cy = m.y + m.offsetY;
            const double h = SIZE / 2;
            const double u0 = (m.region % 8) * unit;
            const double v0 = (m.region / 8) * unit;
            // Corners run top left, top right, bottom left, bottom right. Bit 0 of c chooses the
            // right side and bit 1 the bottom, so the texture coordinates below must follow the
            // same order.
            const double xs[4] = {-h, h, -h, h};
            const double ys[4] = {-h, -h, h, h};
            for (int c = 0; c < 4; ++c) {
                // Turns the corner about the centre, then moves it into place. Without rotation,
                // corner 1 lies at (cx + 4, cy - 4).
                v->x = static_cast<float>(cx + xs[c] * cos - ys[c] * sin);
                v->y = static_cast<float>(cy + xs[c] * sin + ys[c] * cos);
                v->u = static_cast<float>(u0 + (c & 1) * unit);
                v->v = static_cast<float>(v0 + (c >> 1) * unit);
                v->r = v->g = v->b = v->a = 255;
                ++v;
            }
        }
        s.painter->endFrame();
        glFinish();
        frameAllocations += bench::allocations() - before;
    }
    report(state, frameAllocations, s.painter->lastFrameDrawCalls());
}

BENCHMARK(spritesTree)->Name("Sprites/Tree")->Unit(benchmark::kMillisecond);
BENCHMARK(spritesRaw)->Name("Sprites/Raw")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

// Defines the program's main, so it can stand in only one of the files linked together.
BENCHMARK_MAIN();
