#pragma once
/// Records a mix to a 16-bit PCM WAV file as it is rendered; the header's lengths are written when it closes.

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace engine {

class WavWriter {
public:
    WavWriter(const std::string& path, int rate, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Interleaved samples in [-1, 1]; louder ones are clipped.
    void write(std::span<const float> samples);

private:
    void writeHeader();

    std::string _path;
    std::ofstream _out;
    int _rate;
    int _channels;
    std::uint32_t _dataBytes = 0;
};

}  // namespace engine
