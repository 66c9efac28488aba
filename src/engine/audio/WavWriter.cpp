/*
 * Turns float samples into little-endian 16-bit data behind a 44-byte header. The constructor
 * writes that header with a zero data length to reserve its place, `write` appends samples and
 * counts their bytes, and the destructor goes back to the start and writes the header again with
 * the final count.
 */
#include "engine/audio/WavWriter.h"

#include <cmath>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace engine {

namespace {

constexpr int BYTES_PER_SAMPLE = 2;
constexpr double FULL_SCALE = 32767.0;

void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[] = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

WavWriter::WavWriter(const std::string& path, int rate, int channels)
    : _path(path), _out(path, std::ios::binary | std::ios::trunc), _rate(rate), _channels(channels) {
    if (!_out) {
        throw FileError(path, "cannot be written");
    }
    writeHeader();
}

WavWriter::~WavWriter() {
    _out.seekp(0);
    writeHeader();
}

void WavWriter::write(std::span<const float> samples) {
    std::vector<char> bytes;
    bytes.reserve(samples.size() * BYTES_PER_SAMPLE);
    for (const float sample : samples) {
        // 0.5 becomes 16384, stored as the bytes 00 40; -1 becomes -32767, so -32768 does not
        // occur. NaN passes through `clamp` and `toInt` makes it 0, which is silence.
        const auto value = static_cast<std::uint16_t>(
            static_cast<std::int16_t>(toInt(std::round(clamp(sample, -1.0, 1.0) * FULL_SCALE))));
        bytes.push_back(static_cast<char>(value & 0xff));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    _out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    _dataBytes += static_cast<std::uint32_t>(bytes.size());
}

void WavWriter::writeHeader() {
    const auto blockAlign = static_cast<std::uint16_t>(_channels * BYTES_PER_SAMPLE);
    _out.write("RIFF", 4);
    // The RIFF length leaves out its own first 8 bytes: 44 - 8 = 36 before the data.
    put32(_out, 36 + _dataBytes);
    _out.write("WAVEfmt ", 8);
    put32(_out, 16);
    put16(_out, 1);  // PCM
    put16(_out, static_cast<std::uint16_t>(_channels));
    put32(_out, static_cast<std::uint32_t>(_rate));
    put32(_out, static_cast<std::uint32_t>(_rate) * blockAlign);
    put16(_out, blockAlign);
    put16(_out, 8 * BYTES_PER_SAMPLE);
    _out.write("data", 4);
    put32(_out, _dataBytes);
}

}  // namespace engine
