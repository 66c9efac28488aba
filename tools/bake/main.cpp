/*
 * Runs one baking command, picked by the first word of the command line. The table ties each
 * command's name to its help line, its least count of arguments and its function; main finds the
 * name, checks the count and calls the function. The exit status is 0 when the function returns, 1
 * when it throws a standard exception, and 2 when the command line is wrong.
 */
#include <cstdio>
#include <exception>
#include <span>
#include <string_view>

#include "bake/Command.h"
#include "engine/core/Log.h"

namespace {

// The number is the least count of arguments, not the exact one: the 2 of "preview" covers NAME
// and OUT.png, and any further words reach its function unchecked.
constexpr bake::Command COMMANDS[] = {
    {"data", "OUT.dat DOCUMENT.xml...    the data cache from the data documents", 2, bake::bakeData},
    {"strings", "TABLE.tsv OUT_FOLDER       the five string files from the translation table", 2, bake::bakeStrings},
    {"font", "FONT.otf OUT_FOLDER NAME   the bitmap font's page and description, in both definitions", 3,
     bake::bakeFont},
    {"atlas", "TABLE ART_FOLDER APP_FOLDER NAME   one atlas of the table, in both definitions", 4, bake::bakeAtlas},
    {"clip", "CLIP_FOLDER SHARED_FOLDER PREFIX OUT.scml   a clip's resolved animations", 4, bake::bakeClip},
    {"clips", "OUT.bin SCML...           the clip cache, in both definitions", 2, bake::bakeClips},
    {"particle", "DEFINITION.pex TEXTURE.svg OUT_FOLDER   a particle effect and its texture", 3, bake::bakeParticle},
    {"picture", "PICTURE.svg OUT.png        a picture shown on its own, at its own size", 2, bake::bakePicture},
    {"preview",
     "NAME|cast OUT.png [APP_FOLDER] [frames=N] [scale=F] [anim=NAME]... [sinking] [views=FILE]  a clip's film "
     "strips, the whole cast, or an atlas as a sheet",
     2, bake::bakePreview},
};

int usage() {
    std::fputs("usage: bake COMMAND ARGS...\n", stderr);
    for (const bake::Command& command : COMMANDS) {
        std::fprintf(stderr, "  bake %s %s\n", command.name, command.usage);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::span<char*> words(argv, static_cast<std::size_t>(argc));
    if (words.size() < 2) {
        return usage();
    }
    for (const bake::Command& command : COMMANDS) {
        if (std::string_view(words[1]) != command.name) {
            continue;
        }
        // Leaves out the program's and the command's own names: "bake font F O N" gives three
        // arguments, just as many as "font" needs.
        bake::Arguments arguments(words.begin() + 2, words.end());
        if (static_cast<int>(arguments.size()) < command.arguments) {
            return usage();
        }
        // The baker speaks through its errors; the engine's trace would only list the packer's trial fits.
        engine::setLogSink({});
        try {
            command.run(arguments);
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "bake %s: %s\n", command.name, error.what());
            return 1;
        }
    }
    return usage();
}
