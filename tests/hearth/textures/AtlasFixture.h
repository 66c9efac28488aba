#pragma once
// An application folder made for one test, with small atlases in each of the game's picture encodings, a test
// host for the GL context and a loader whose files the test delivers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/host/TestHost.h"
#include "engine/io/Files.h"
#include "engine/io/JpegXr.h"
#include "engine/io/Ktx.h"
#include "engine/io/Loader.h"
#include "engine/io/Png.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"

namespace hearth::test {

enum class Encoding { Png, JpegXr, Ktx };

constexpr int TILE = 8;  // pixels a side of every region

/// One region per name, side by side in a row of tiles.
inline std::string describe(const std::vector<std::string>& names) {
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        xml +=
            "  <SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(i * TILE) +
            "\" y=\"0\" width=\"8\" height=\"8\" frameX=\"-2\" frameY=\"-1\" frameWidth=\"12\" frameHeight=\"10\"/>\n";
    }
    return xml + "</TextureAtlas>\n";
}

inline engine::Bitmap picture(std::size_t tiles) {
    engine::Bitmap bitmap(static_cast<int>(std::max<std::size_t>(tiles, 1) * TILE), TILE);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        bitmap.pixels[i] = 200;
        bitmap.pixels[i + 1] = 80;
        bitmap.pixels[i + 2] = 40;
        bitmap.pixels[i + 3] = 255;
    }
    return bitmap;
}

inline std::vector<std::uint8_t> encode(const engine::Bitmap& bitmap, Encoding encoding) {
    switch (encoding) {
        case Encoding::Png:
            return engine::encodePng(bitmap);
        case Encoding::JpegXr:
            return engine::encodeJpegXr(bitmap);
        case Encoding::Ktx:
            return engine::writeKtx(engine::compressBc3(bitmap, false));
    }
    return {};
}

class AtlasFixture : public ::testing::Test {
protected:
    void TearDown() override { engine::releaseRetired(); }

    std::filesystem::path folder() const { return _folder; }

    /// Writes an atlas's picture and description at these paths of the application folder.
    void writeAtlas(const std::string& image, const std::string& description, Encoding encoding,
                    const std::vector<std::string>& names) {
        engine::writeFile(_folder / image, encode(picture(names.size()), encoding));
        engine::writeText(_folder / description, describe(names));
    }

    /// A desktop, or a phone with `device`, whose stage is `width` wide.
    static void device(int width, const char* name = DeviceUtils::DESKTOP) {
        useDevice({.width = width,
                   .height = width * 9 / 16,
                   .device = name,
                   .os = name == DeviceUtils::DESKTOP ? "Linux" : "Android",
                   .dpi = 160});
    }

    /// Delivers every file, then runs a frame so that wall timers fire.
    void settle() {
        loader.finishAll();
        host.step();
        loader.finishAll();
    }

    engine::TestHost host;
    engine::Loader loader{4};

private:
    struct Folder {
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "riffwarden-textures-XXXXXX").string();
            path = ::mkdtemp(pattern.data());
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    } _temp;
    std::filesystem::path _folder = _temp.path;
};

}  // namespace hearth::test
