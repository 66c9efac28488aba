#pragma once
/// One job of the baker, run as `bake NAME ARGS...`: it turns some of the content's sources into files of the
/// application folder. A mistake in a source throws a FileError that names the file and the line.

#include <string>
#include <vector>

namespace bake {

using Arguments = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;
    int arguments;  // at least this many
    void (*run)(const Arguments& arguments);
};

void bakeData(const Arguments& arguments);
void bakeStrings(const Arguments& arguments);
void bakeFont(const Arguments& arguments);
void bakeAtlas(const Arguments& arguments);
void bakePreview(const Arguments& arguments);
void bakeClip(const Arguments& arguments);
void bakeClips(const Arguments& arguments);
void bakeParticle(const Arguments& arguments);
void bakePicture(const Arguments& arguments);

}  // namespace bake
