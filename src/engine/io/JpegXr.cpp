#include "engine/io/JpegXr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/io/ImageLimits.h"

#include <JXRGlue.h>
#include <zlib.h>

namespace engine {

namespace {

constexpr int MACROBLOCK = 16;    // in pixels: the decoder writes whole rows of macroblocks
constexpr float RESOLUTION = 96;  // in dots per inch, as written into new files
constexpr int LOSSLESS_QP = 1;    // the quantiser index that keeps every value
constexpr int WORST_QP = 255;

// The codec trusts its bit stream and can run wild on a damaged one. So the pictures written here end in a seal:
// the check sum of every byte before it (four bytes, low first), then the mark. The codec reads by the offsets of
// the picture's own header and never looks at the seal.
constexpr std::uint8_t SEAL_MARK[] = {'X', 'R', 'C', 'K'};
constexpr std::size_t SEAL_SIZE = 4 + sizeof SEAL_MARK;  // bytes

/// A stream over a byte buffer that grows as the encoder writes and bounds every read.
struct BufferStream {
    WMPStream stream{};
    std::vector<std::uint8_t>* bytes = nullptr;
    std::size_t position = 0;

    static BufferStream& of(WMPStream* me) { return *reinterpret_cast<BufferStream*>(me); }

    explicit BufferStream(std::vector<std::uint8_t>& buffer) : bytes(&buffer) {
        stream.fMem = FALSE;
        stream.Close = [](WMPStream** me) -> ERR {
            // The buffer belongs to the caller; only the codec's handle goes.
            *me = nullptr;
            return WMP_errSuccess;
        };
        stream.EOS = [](WMPStream* me) -> Bool { return of(me).position >= of(me).bytes->size(); };
        stream.Read = [](WMPStream* me, void* to, size_t count) -> ERR {
            // The codec reads its bit stream in packets that may pass the end; what lies beyond reads as zeros.
            BufferStream& self = of(me);
            const std::size_t size = self.bytes->size();
            const std::size_t available = self.position < size ? (std::min)(count, size - self.position) : 0;
            std::memcpy(to, self.bytes->data() + (std::min)(self.position, size), available);
            std::memset(static_cast<std::uint8_t*>(to) + available, 0, count - available);
            self.position += available;
            return WMP_errSuccess;
        };
        stream.Write = [](WMPStream* me, const void* from, size_t count) -> ERR {
            BufferStream& self = of(me);
            if (self.bytes->size() < self.position + count) {
                self.bytes->resize(self.position + count);
            }
            std::memcpy(self.bytes->data() + self.position, from, count);
            self.position += count;
            return WMP_errSuccess;
        };
        stream.SetPos = [](WMPStream* me, size_t offset) -> ERR {
            BufferStream& self = of(me);
            self.position = offset;
            return WMP_errSuccess;
        };
        stream.GetPos = [](WMPStream* me, size_t* offset) -> ERR {
            *offset = of(me).position;
            return WMP_errSuccess;
        };
    }
};
static_assert(offsetof(BufferStream, stream) == 0);

struct Decoder {
    PKImageDecode* codec = nullptr;
    ~Decoder() {
        if (codec) {
            codec->Release(&codec);
        }
    }
};

struct Converter {
    PKFormatConverter* converter = nullptr;
    ~Converter() {
        if (converter) {
            converter->Release(&converter);
        }
    }
};

struct Encoder {
    PKImageEncode* codec = nullptr;
    ~Encoder() {
        if (codec) {
            codec->Release(&codec);
        }
    }
};

bool same(const PKPixelFormatGUID& a, const PKPixelFormatGUID& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// How a stored pixel format becomes RGBA: bytes per pixel, where red, green, blue and alpha lie (-1: opaque).
struct Layout {
    const PKPixelFormatGUID* format;
    int bytes;
    int red, green, blue, alpha;
    bool premultiplied;
};

const Layout LAYOUTS[] = {
    {&GUID_PKPixelFormat32bppRGBA, 4, 0, 1, 2, 3, false}, {&GUID_PKPixelFormat32bppBGRA, 4, 2, 1, 0, 3, false},
    {&GUID_PKPixelFormat32bppPRGBA, 4, 0, 1, 2, 3, true}, {&GUID_PKPixelFormat32bppPBGRA, 4, 2, 1, 0, 3, true},
    {&GUID_PKPixelFormat32bppBGR, 4, 2, 1, 0, -1, false}, {&GUID_PKPixelFormat24bppRGB, 3, 0, 1, 2, -1, false},
    {&GUID_PKPixelFormat24bppBGR, 3, 2, 1, 0, -1, false}, {&GUID_PKPixelFormat8bppGray, 1, 0, 0, 0, -1, false},
};

std::uint32_t checkSum(std::span<const std::uint8_t> bytes) {
    uLong sum = crc32(0, Z_NULL, 0);
    // In pieces, since the sum takes its length as a 32-bit count.
    constexpr std::size_t PIECE = 1u << 30;
    for (std::size_t at = 0; at < bytes.size(); at += PIECE) {
        sum = crc32(sum, bytes.data() + at, static_cast<uInt>((std::min)(PIECE, bytes.size() - at)));
    }
    return static_cast<std::uint32_t>(sum);
}

/// The picture without its seal, once the seal has been checked. The codec aborts the whole program on some
/// damaged headers, so it only ever sees bytes that this game wrote: a picture without a seal is refused.
std::span<const std::uint8_t> unsealed(std::span<const std::uint8_t> data, const std::string& name) {
    if (data.size() < SEAL_SIZE ||
        !std::equal(std::begin(SEAL_MARK), std::end(SEAL_MARK), data.end() - sizeof SEAL_MARK)) {
        throw FileError(name, "damaged JPEG XR picture: it lacks its check sum");
    }
    const std::span<const std::uint8_t> picture = data.first(data.size() - SEAL_SIZE);
    const std::uint8_t* stored = data.data() + picture.size();
    const std::uint32_t expected = static_cast<std::uint32_t>(stored[0]) | static_cast<std::uint32_t>(stored[1]) << 8 |
                                   static_cast<std::uint32_t>(stored[2]) << 16 |
                                   static_cast<std::uint32_t>(stored[3]) << 24;
    if (checkSum(picture) != expected) {
        throw FileError(name, "damaged JPEG XR picture: its bytes do not match their check sum");
    }
    return picture;
}

void seal(std::vector<std::uint8_t>& bytes) {
    const std::uint32_t sum = checkSum(bytes);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(sum >> shift));
    }
    bytes.insert(bytes.end(), std::begin(SEAL_MARK), std::end(SEAL_MARK));
}

}  // namespace

Bitmap decodeJpegXr(std::span<const std::uint8_t> sealed, const std::string& name) {
    const std::span<const std::uint8_t> data = unsealed(sealed, name);
    std::vector<std::uint8_t> copy(data.begin(), data.end());
    BufferStream input(copy);
    Decoder decoder;
    if (Failed(PKImageDecode_Create_WMP(&decoder.codec)) ||
        Failed(decoder.codec->Initialize(decoder.codec, &input.stream))) {
        throw FileError(name, "not a readable JPEG XR picture");
    }
    if (decoder.codec->WMP.bHasAlpha) {
        // The codec decodes the alpha plane only when asked.
        decoder.codec->WMP.wmiSCP.uAlphaMode = 2;
    }
    I32 width = 0;
    I32 height = 0;
    decoder.codec->GetSize(decoder.codec, &width, &height);
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) {
        throw FileError(name, "a JPEG XR picture of " + std::to_string(width) + "x" + std::to_string(height));
    }
    PKPixelFormatGUID format;
    decoder.codec->GetPixelFormat(decoder.codec, &format);
    const Layout* layout = nullptr;
    for (const Layout& candidate : LAYOUTS) {
        if (same(*candidate.format, format)) {
            layout = &candidate;
        }
    }

    const int paddedHeight = (height + MACROBLOCK - 1) / MACROBLOCK * MACROBLOCK;
    const int paddedWidth = (width + MACROBLOCK - 1) / MACROBLOCK * MACROBLOCK;
    const int pixelBytes = layout ? layout->bytes : 4;
    const std::size_t stride = static_cast<std::size_t>(paddedWidth) * pixelBytes;
    std::vector<std::uint8_t> stored(stride * paddedHeight);
    PKRect rect{0, 0, width, height};
    if (layout) {
        if (Failed(decoder.codec->Copy(decoder.codec, &rect, stored.data(), static_cast<U32>(stride)))) {
            throw FileError(name, "damaged JPEG XR picture");
        }
    } else {
        // Any other stored format goes through the codec's own conversion.
        Converter converter;
        if (Failed(PKCodecFactory_CreateFormatConverter(&converter.converter)) ||
            Failed(converter.converter->Initialize(converter.converter, decoder.codec, nullptr,
                                                   GUID_PKPixelFormat32bppRGBA)) ||
            Failed(converter.converter->Copy(converter.converter, &rect, stored.data(), static_cast<U32>(stride)))) {
            throw FileError(name, "a JPEG XR pixel format that cannot be read");
        }
        layout = &LAYOUTS[0];
    }

    Bitmap bitmap(width, height);
    bitmap.premultiplied = layout->premultiplied;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = stored.data() + stride * y;
        for (int x = 0; x < width; ++x, from += layout->bytes) {
            std::uint8_t* to = bitmap.at(x, y);
            to[0] = from[layout->red];
            to[1] = from[layout->green];
            to[2] = from[layout->blue];
            to[3] = layout->alpha < 0 ? 255 : from[layout->alpha];
        }
    }
    return bitmap;
}

std::vector<std::uint8_t> encodeJpegXr(const Bitmap& bitmap, double quality) {
    if (bitmap.empty() || bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        throw Error("cannot encode an empty or inconsistent bitmap as JPEG XR");
    }
    CWMIStrCodecParam parameters{};
    parameters.cfColorFormat = YUV_444;
    parameters.bdBitDepth = BD_LONG;
    parameters.bfBitstreamFormat = FREQUENCY;
    parameters.bProgressiveMode = TRUE;
    parameters.olOverlap = quality >= 1 ? OL_NONE : OL_ONE;
    parameters.sbSubband = SB_ALL;
    parameters.uAlphaMode = 2;  // colour and alpha, the alpha in a plane of its own
    const int qp =
        quality >= 1 ? LOSSLESS_QP : std::clamp(static_cast<int>(std::lround((1 - quality) * WORST_QP)), 2, WORST_QP);
    parameters.uiDefaultQPIndex = static_cast<U8>(qp);
    parameters.uiDefaultQPIndexAlpha = static_cast<U8>(qp);

    std::vector<std::uint8_t> out;
    BufferStream output(out);
    Encoder encoder;
    // The codec knows alpha in blue-green-red order only.
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        std::swap(pixels[i], pixels[i + 2]);
    }
    if (Failed(PKImageEncode_Create_WMP(&encoder.codec)) ||
        Failed(encoder.codec->Initialize(encoder.codec, &output.stream, &parameters, sizeof parameters)) ||
        Failed(encoder.codec->SetPixelFormat(
            encoder.codec, bitmap.premultiplied ? GUID_PKPixelFormat32bppPBGRA : GUID_PKPixelFormat32bppBGRA)) ||
        Failed(encoder.codec->SetSize(encoder.codec, bitmap.width, bitmap.height)) ||
        Failed(encoder.codec->SetResolution(encoder.codec, RESOLUTION, RESOLUTION)) ||
        Failed(encoder.codec->WritePixels(encoder.codec, static_cast<U32>(bitmap.height), pixels.data(),
                                          static_cast<U32>(bitmap.width * 4)))) {
        throw Error("cannot encode JPEG XR");
    }
    encoder.codec->Release(&encoder.codec);
    encoder.codec = nullptr;
    seal(out);
    return out;
}

}  // namespace engine
