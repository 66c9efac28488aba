#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/JpegXr.h"
#include "engine/io/Ktx.h"
#include "engine/io/Png.h"
#include "engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// A small picture whose every pixel differs, with alpha from clear to opaque.
Bitmap gradient(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = bitmap.at(x, y);
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 50);
            p[2] = static_cast<std::uint8_t>(200 - x * 10);
            p[3] = static_cast<std::uint8_t>(255 - (x + y) * 20);
        }
    }
    return bitmap;
}

Bytes cut(const Bytes& bytes, std::size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

/// The bytes with one of them inverted, where the codec would read it.
Bytes flipped(Bytes bytes, std::size_t at) {
    bytes[at] ^= 0xFF;
    return bytes;
}

TEST(Images, PngRoundTripsAndIsKnownByItsBytes) {
    Bitmap original = gradient(5, 3);
    Bytes png = encodePng(original);
    EXPECT_EQ(imageFormatOf(png), ImageFormat::Png);
    Bitmap read = decodeImage(png, "a.png");
    EXPECT_EQ(read.width, 5);
    EXPECT_EQ(read.height, 3);
    EXPECT_EQ(read.pixels, original.pixels);

    // A premultiplied bitmap is stored straight: half-covered grey 64 is grey 128.
    Bitmap premultiplied(1, 1);
    premultiplied.premultiplied = true;
    premultiplied.pixels = {64, 64, 64, 128};
    EXPECT_EQ(decodePng(encodePng(premultiplied), "s.png").pixels, (Bytes{128, 128, 128, 128}));
}

TEST(Images, JpegXrUnderAPngNameIsToldApartByContent) {
    test::TempFolder folder;
    Bitmap original = gradient(20, 18);  // not whole macroblocks of 16
    writeFile(folder / "atlas.png", encodeJpegXr(original));
    EXPECT_EQ(imageFormatOf(readFile(folder / "atlas.png")), ImageFormat::JpegXr);
    Bitmap read = readImageFile(folder / "atlas.png");
    ASSERT_EQ(read.width, 20);
    ASSERT_EQ(read.height, 18);
    EXPECT_EQ(read.pixels, original.pixels);  // lossless at quality 1

    Bytes lossy = encodeJpegXr(original, 0.5);
    EXPECT_EQ(decodeJpegXr(lossy, "lossy.png").width, 20);
}

TEST(Images, DamagedPicturesFailNamingTheFile) {
    Bytes png = encodePng(gradient(8, 8));
    Bytes jxr = encodeJpegXr(gradient(8, 8));
    // A damaged bit stream can send the JPEG XR codec astray, so its pictures carry a check sum that is read first;
    // a whole picture without it is refused as well, since the codec aborts on some headers.
    const Bytes abortsTheCodec = {0x49, 0x49, 0xbc, 0x00, 0, 0, 0, 0, 0x0c, 0x01, 0xb1, 0x01, 0xb1, 0xb1, 0x32, 0x01};
    for (const Bytes& bad : {cut(png, 40), cut(jxr, 40), cut(jxr, 8), flipped(jxr, jxr.size() / 2),
                             Bytes{'G', 'I', 'F', '8'}, Bytes{}, cut(jxr, jxr.size() - 8), abortsTheCodec}) {
        EXPECT_THAT([&] { decodeImage(bad, "art/bad.png"); },
                    testing::ThrowsMessage<FileError>(HasSubstr("art/bad.png")));
    }
}

TEST(Images, KtxKeepsBc3MipmapsAndDecodesThemOnTheProcessor) {
    // Two flat 4x4 blocks, opaque red and half-clear blue, so that BC3 keeps them almost exactly.
    Bitmap flat(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = flat.at(x, y);
            p[0] = x < 4 ? 255 : 0;
            p[2] = x < 4 ? 0 : 255;
            p[3] = x < 4 ? 255 : 128;
        }
    }
    CompressedImage image = compressBc3(flat, true);
    ASSERT_EQ(image.levels.size(), 4U);  // 8x4, 4x2, 2x1, 1x1
    for (const auto& level : image.levels) {
        EXPECT_EQ(level.size(), 16U * (level.size() == 32 ? 2 : 1));
    }
    EXPECT_EQ(image.levels[0].size(), 32U);

    Bytes ktx = writeKtx(image);
    EXPECT_EQ(imageFormatOf(ktx), ImageFormat::Ktx);
    EXPECT_EQ(cut(Bytes(ktx.begin() + 12, ktx.end()), 4), (Bytes{1, 2, 3, 4}));  // the byte-order mark, little-endian
    CompressedImage read = readKtx(ktx, "t.ktx");
    EXPECT_EQ(read.width, 8);
    EXPECT_EQ(read.height, 4);
    EXPECT_EQ(read.levels, image.levels);

    Bitmap decoded = decodeImage(ktx, "t.ktx");
    ASSERT_EQ(decoded.width, 8);
    for (int x : {0, 7}) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(decoded.at(x, 2)[c], flat.at(x, 2)[c], 4) << x << " " << c;
        }
    }
    EXPECT_EQ(decodeBc3(read, 3).width, 1);
}

TEST(Images, KtxHeadersAreCheckedAgainstTheData) {
    Bytes good = writeKtx(compressBc3(gradient(8, 8), true));
    const auto withWord = [&](std::size_t offset, std::uint32_t value) {
        Bytes bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    constexpr std::size_t WIDTH = 36, LEVELS = 56, KEY_VALUES = 60, FIRST_SIZE = 64;  // byte offsets in the header
    for (const Bytes& bad : {withWord(WIDTH, 0), withWord(WIDTH, 1U << 30), withWord(LEVELS, 40),
                             withWord(KEY_VALUES, 0xFFFFFFF0), withWord(FIRST_SIZE, 1U << 31), withWord(28, 0x8C00)}) {
        EXPECT_THROW(readKtx(bad, "t.ktx"), FileError);
    }
    for (std::size_t length = 0; length < good.size(); length += 7) {
        EXPECT_THROW(readKtx(cut(good, length), "t.ktx"), FileError) << length;
    }
}

}  // namespace
}  // namespace engine
