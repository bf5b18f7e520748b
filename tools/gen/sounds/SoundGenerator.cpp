// velmora-gen-sounds OUTDIR: writes Velmora's notification sounds as short
// 16-bit mono WAV files. Gains rise, losses fall; each kind has its own voice.
#include "net/workers/SoundFiles.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Frames per second. Note lengths, gaps, the envelope ramps and the WAV header all use it.
constexpr int kRate = 22050;

enum class Wave { kSine, kSquare, kTriangle };

struct CNote {
    double startHz;
    double endHz;
    double seconds;
    Wave wave;
    double tremoloHz = 0.0; // 0: steady loudness
    // Seconds of silence. The default 0.03 gives 661 zero samples at 22050 frames per second.
    double gap = 0.03;      // silence after the note
};

using Tune = std::vector<CNote>;

// Sine and triangle span -1..1. asin(sin) turns the sine into a triangle of the same phase, and
// the softened square peaks near 0.6 × tanh(4) ≈ 0.6.
double Oscillator(Wave wave, double phase) {
    const double s = std::sin(phase);
    switch (wave) {
    case Wave::kSquare:
        // A softened square: the sine pushed towards its extremes.
        return std::tanh(4.0 * s) * 0.6;
    case Wave::kTriangle:
        return std::asin(s) * 2.0 / std::numbers::pi;
    case Wave::kSine:
    default:
        return s;
    }
}

void Render(const CNote& note, std::vector<std::int16_t>& samples) {
    // A 0.10 s note gives 2205 samples, with a 110-sample attack and an 882-sample release.
    const int count = static_cast<int>(note.seconds * kRate);
    const int attack = kRate / 200; // 5 ms
    const int release = kRate / 25; // 40 ms
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        // Glide exponentially, so a sweep sounds even.
        const double hz = note.startHz * std::pow(note.endHz / note.startHz, t);
        // Phase is summed sample by sample instead of computed as hz × time, so the waveform has
        // no jumps while the pitch glides.
        phase += 2.0 * std::numbers::pi * hz / kRate;
        double envelope = 1.0;
        if (i < attack) {
            envelope = static_cast<double>(i) / attack;
        } else if (i > count - release) {
            envelope = static_cast<double>(count - i) / release;
        }
        if (note.tremoloHz > 0.0) {
            // Tremolo swings the loudness between 0.3 and 1.0 of the envelope, tremoloHz times a
            // second.
            envelope *= 0.65 + 0.35 * std::sin(2.0 * std::numbers::pi * note.tremoloHz * i / kRate);
        }
        // The 0.55 factor holds the peak at about 18022 of the 16-bit range of 32767.
        const double value = Oscillator(note.wave, phase) * envelope * 0.55;
        samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
    }
    samples.insert(samples.end(), static_cast<std::size_t>(note.gap * kRate), 0);
}

// Steady pitch, no tremolo and the default gap.
CNote Tone(double hz, double seconds, Wave wave) {
    return {hz, hz, seconds, wave};
}

// The tunes in sound id order (1..15), then the default sound.
std::vector<Tune> Tunes() {
    using enum Wave;
    // The order matters: main pairs tunes[i] with the i-th file name, and the last tune with the
    // default file.
    return {
        /* Claim */ {Tone(523.3, 0.10, kSine), Tone(659.3, 0.16, kSine)},
        /* GuildClaim */
        {Tone(392.0, 0.09, kTriangle), Tone(523.3, 0.09, kTriangle), Tone(659.3, 0.18, kTriangle)},
        /* LostClaim */ {Tone(659.3, 0.10, kSine), Tone(523.3, 0.18, kSine)},
        /* GuildNeutral */ {Tone(440.0, 0.22, kTriangle)},
        /* KeepClaim */
        {Tone(261.6, 0.12, kSquare), Tone(329.6, 0.12, kSquare), Tone(392.0, 0.24, kSquare)},
        /* KeepLost */
        {Tone(392.0, 0.12, kSquare), Tone(329.6, 0.12, kSquare), Tone(261.6, 0.24, kSquare)},
        /* CampWon */ {{600.0, 900.0, 0.18, kSine}},
        /* CampLost */ {{900.0, 600.0, 0.18, kSine}},
        /* RuinWon */ {Tone(1200.0, 0.06, kSine), Tone(1500.0, 0.08, kSine)},
        /* RuinLost */ {Tone(1500.0, 0.06, kSine), Tone(1200.0, 0.08, kSine)},
        /* SMWon */
        {Tone(261.6, 0.10, kSquare), Tone(329.6, 0.10, kSquare), Tone(392.0, 0.10, kSquare),
         Tone(523.3, 0.30, kSquare)},
        /* SMLost */
        {Tone(523.3, 0.10, kSquare), Tone(392.0, 0.10, kSquare), Tone(329.6, 0.10, kSquare),
         Tone(261.6, 0.30, kSquare)},
        /* BloodLustWon */ {{440.0, 880.0, 0.40, kTriangle, 12.0}},
        /* BloodLustLost */ {{880.0, 440.0, 0.40, kTriangle, 12.0}},
        /* SiegeTimer */
        {Tone(1000.0, 0.08, kSquare), Tone(1000.0, 0.08, kSquare), Tone(1000.0, 0.08, kSquare)},
        /* Default */ {{660.0, 620.0, 0.30, kSine}},
    };
}

// Lowest byte first, the little-endian order a WAV file uses.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

bool WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    // Two bytes per 16-bit sample. The RIFF size adds 36: the WAVE tag plus the 24-byte fmt chunk
    // plus the 8-byte data chunk header.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);        // format block size
    Put(out, 1, 2);         // PCM
    Put(out, 1, 2);         // mono
    Put(out, kRate, 4);     // frames per second
    Put(out, kRate * 2, 4); // bytes per second
    Put(out, 2, 2);         // bytes per frame
    Put(out, 16, 2);        // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        // The cast to unsigned keeps the two's-complement bits, so -1 is written as FF FF.
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    // The stream's state after all writes shows whether opening or any write failed.
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velmora-gen-sounds OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    // The default file is appended last so that it pairs with the final tune.
    std::vector<std::string_view> names(velmora::kSoundFiles.begin(), velmora::kSoundFiles.end());
    names.push_back(velmora::kDefaultSoundFile);
    const std::vector<Tune> tunes = Tunes();
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<std::int16_t> samples;
        for (const CNote& note : tunes[i]) {
            Render(note, samples);
        }
        // The first file that cannot be written stops the run, and later sounds are not produced.
        if (!WriteWav(folder / names[i], samples)) {
            std::cerr << "velmora-gen-sounds: cannot write " << (folder / names[i]) << '\n';
            return 1;
        }
    }
    return 0;
}
