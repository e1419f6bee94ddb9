// Synthesises the game's placeholder sound clips as mono WAV files (IMA ADPCM).
// Usage: soundgen OUTPUT_DIR [NAME...]   (no names: every clip it knows)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

// One clip: its length and the sample at time t (seconds), in [-1, 1].
struct Recipe {
    const char* name;
    double seconds;
    std::function<double(double t, std::mt19937& noise)> sample;
};

double Noise(std::mt19937& gen) {
    return std::uniform_real_distribution<double>(-1.0, 1.0)(gen);
}

// Attack then exponential decay, so clips start and end without clicks.
double Envelope(double t, double attack, double decay) {
    return (t < attack ? t / attack : 1.0) * std::exp(-(t - std::min(t, attack)) / decay);
}

// A tone that glides from f0 to f1 over the clip: the phase is the integral of the frequency.
double Glide(double t, double seconds, double f0, double f1) {
    double k = (f1 - f0) / seconds;
    return std::sin(kTau * (f0 * t + 0.5 * k * t * t));
}

// Notes one after another, each a decaying sine: chimes, jingles and fanfares.
double Notes(double t, const std::vector<double>& freqs, double step, double decay) {
    int i = std::min(int(t / step), int(freqs.size()) - 1);
    double local = t - i * step;
    return Envelope(local, 0.004, decay) * (std::sin(kTau * freqs[size_t(i)] * local) +
                                            0.3 * std::sin(kTau * 2.0 * freqs[size_t(i)] * local));
}

// A low thump with rumbling noise: falls, explosions, impacts.
double Thump(double t, std::mt19937& n, double seconds, double f0, double f1, double noise, double decay) {
    return Envelope(t, 0.003, decay) * ((1.0 - noise) * Glide(t, seconds, f0, f1) + noise * Noise(n));
}

// A short bright knock, as wood or stone answers a hit.
double Knock(double t, std::mt19937& n, double freq, double decay) {
    return Envelope(t, 0.001, decay) * (0.7 * std::sin(kTau * freq * t) + 0.3 * Noise(n));
}

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"ButtonClick", 0.06,
         [](double t, std::mt19937&) {
             return 0.8 * Envelope(t, 0.002, 0.012) * std::sin(kTau * 1400.0 * t);
         }},
        {"BowShot", 0.30,
         [](double t, std::mt19937& n) {
             return Envelope(t, 0.005, 0.07) * (0.55 * Noise(n) + 0.45 * Glide(t, 0.30, 900.0, 180.0));
         }},
        {"BowStretching", 0.45,
         [](double t, std::mt19937& n) {
             return 0.5 * Envelope(t, 0.15, 0.4) * (0.6 * Glide(t, 0.45, 140.0, 260.0) + 0.2 * Noise(n));
         }},
        {"ArrowHitOnCharacter", 0.18,
         [](double t, std::mt19937& n) {
             return Envelope(t, 0.002, 0.04) * (0.6 * Glide(t, 0.18, 320.0, 90.0) + 0.4 * Noise(n));
         }},
        {"close", 0.12,
         [](double t, std::mt19937&) {
             return 0.6 * Envelope(t, 0.004, 0.05) * Glide(t, 0.12, 700.0, 350.0);
         }},
        {"ArrowHitOnGround", 0.20,
         [](double t, std::mt19937& n) { return Thump(t, n, 0.20, 160.0, 60.0, 0.6, 0.05); }},
        {"ArrowHitOnWood", 0.16, [](double t, std::mt19937& n) { return Knock(t, n, 520.0, 0.035); }},
        {"ArrowHitOnStone", 0.14, [](double t, std::mt19937& n) { return Knock(t, n, 1800.0, 0.025); }},
        {"ArrowHitRicochet", 0.35,
         [](double t, std::mt19937&) {
             return 0.6 * Envelope(t, 0.002, 0.12) * Glide(t, 0.35, 2600.0, 1200.0);
         }},
        {"FallWoodenBox", 0.30,
         [](double t, std::mt19937& n) { return Thump(t, n, 0.30, 220.0, 90.0, 0.4, 0.07); }},
        {"FallStone", 0.35,
         [](double t, std::mt19937& n) { return Thump(t, n, 0.35, 120.0, 50.0, 0.5, 0.09); }},
        {"GlassBreaking", 0.50,
         [](double t, std::mt19937& n) {
             return Envelope(t, 0.001, 0.12) *
                    (0.5 * Noise(n) + 0.3 * std::sin(kTau * 3100.0 * t) + 0.2 * std::sin(kTau * 4700.0 * t));
         }},
        {"LandMine", 0.80,
         [](double t, std::mt19937& n) { return Thump(t, n, 0.80, 90.0, 30.0, 0.7, 0.25); }},
        {"barrel_explosion", 0.90,
         [](double t, std::mt19937& n) { return Thump(t, n, 0.90, 80.0, 25.0, 0.75, 0.3); }},
        {"money_explosion", 0.70,
         [](double t, std::mt19937& n) {
             return 0.6 * Thump(t, n, 0.70, 100.0, 40.0, 0.6, 0.15) +
                    0.4 * Notes(t, {1568.0, 2093.0, 2637.0, 3136.0}, 0.08, 0.1);
         }},
        {"arrow_impact", 0.15,
         [](double t, std::mt19937& n) { return Thump(t, n, 0.15, 300.0, 120.0, 0.5, 0.03); }},
        {"headshot2", 0.25,
         [](double t, std::mt19937& n) {
             return Knock(t, n, 900.0, 0.03) + 0.3 * Notes(t, {1760.0}, 1.0, 0.08);
         }},
        // A wet burst as a zombie comes apart, and a second, lower one.
        {"zombie_splat1", 0.45,
         [](double t, std::mt19937& n) {
             return Envelope(t, 0.002, 0.09) * (0.75 * Noise(n) + 0.25 * Glide(t, 0.45, 220.0, 60.0));
         }},
        {"zombie_splat2", 0.55,
         [](double t, std::mt19937& n) {
             return Envelope(t, 0.004, 0.12) * (0.6 * Noise(n) + 0.4 * Glide(t, 0.55, 160.0, 45.0));
         }},
        // Air rushing past as a body is flung in: noise that swells and fades, with a falling tone.
        {"whoosh1", 0.40,
         [](double t, std::mt19937& n) {
             double swell = std::sin(std::numbers::pi * t / 0.40);
             return 0.5 * swell * swell * (0.8 * Noise(n) + 0.2 * Glide(t, 0.40, 700.0, 250.0));
         }},
        {"whoosh2", 0.50,
         [](double t, std::mt19937& n) {
             double swell = std::sin(std::numbers::pi * t / 0.50);
             return 0.5 * swell * swell * (0.8 * Noise(n) + 0.2 * Glide(t, 0.50, 520.0, 180.0));
         }},
        {"Sex", 0.60,
         [](double t, std::mt19937&) {
             return 0.5 * Notes(t, {659.0, 784.0, 988.0}, 0.16, 0.15);
         }},
        {"BabyAppear", 0.70,
         [](double t, std::mt19937&) {
             return 0.5 * Notes(t, {784.0, 988.0, 1175.0, 1568.0}, 0.14, 0.18);
         }},
        {"Baby1", 0.40,
         [](double t, std::mt19937&) {
             return 0.5 * Envelope(t, 0.03, 0.15) * Glide(t, 0.40, 600.0, 900.0) *
                    (1.0 + 0.3 * std::sin(kTau * 9.0 * t));
         }},
        {"Baby2", 0.45,
         [](double t, std::mt19937&) {
             return 0.5 * Envelope(t, 0.03, 0.18) * Glide(t, 0.45, 950.0, 650.0) *
                    (1.0 + 0.3 * std::sin(kTau * 7.0 * t));
         }},
        {"WinConfetti", 0.70,
         [](double t, std::mt19937& n) {
             return 0.35 * Envelope(t, 0.002, 0.08) * Noise(n) +
                    0.4 * Notes(t, {1047.0, 1319.0, 1568.0, 2093.0}, 0.1, 0.2);
         }},
        {"WinVoices", 1.00,
         [](double t, std::mt19937&) {
             double chord =
                 std::sin(kTau * 523.0 * t) + std::sin(kTau * 659.0 * t) + std::sin(kTau * 784.0 * t);
             return 0.22 * Envelope(t, 0.15, 0.5) * chord * (1.0 + 0.2 * std::sin(kTau * 5.0 * t));
         }},
        {"WinSound", 0.90,
         [](double t, std::mt19937&) {
             return 0.5 * Notes(t, {523.0, 659.0, 784.0, 1047.0}, 0.15, 0.3);
         }},
        {"LevelComplete", 1.00,
         [](double t, std::mt19937&) {
             return 0.5 * Notes(t, {392.0, 523.0, 659.0, 784.0, 1047.0}, 0.13, 0.35);
         }},
        {"Money", 0.40,
         [](double t, std::mt19937&) {
             return 0.45 * Notes(t, {1976.0, 2637.0}, 0.08, 0.12);
         }},
        {"ChestOpen", 0.80,
         [](double t, std::mt19937& n) {
             return (t < 0.25 ? 0.6 * Knock(t, n, 260.0, 0.06) : 0.0) +
                    (t >= 0.25 ? 0.45 * Notes(t - 0.25, {784.0, 1175.0, 1568.0}, 0.12, 0.2) : 0.0);
         }},
        {"Build", 0.40,
         [](double t, std::mt19937& n) {
             return Knock(std::fmod(t, 0.13), n, 420.0, 0.03) * (t < 0.39 ? 1.0 : 0.0);
         }},
        {"BuildClickAfter", 0.12,
         [](double t, std::mt19937&) {
             return 0.6 * Envelope(t, 0.002, 0.03) * Glide(t, 0.12, 900.0, 1500.0);
         }},
        {"CardSwipe", 0.25,
         [](double t, std::mt19937& n) {
             return 0.4 * Envelope(t, 0.01, 0.08) * Noise(n) * (0.5 + 0.5 * std::sin(kTau * 40.0 * t));
         }},
        {"AnswerRight", 0.45,
         [](double t, std::mt19937&) {
             return 0.5 * Notes(t, {880.0, 1319.0}, 0.12, 0.2);
         }},
        {"AnswerWrong", 0.45,
         [](double t, std::mt19937&) {
             return 0.45 * Envelope(t, 0.01, 0.2) * Glide(t, 0.45, 420.0, 180.0);
         }},
        {"Wedding", 1.20,
         [](double t, std::mt19937&) {
             return 0.45 * Notes(t, {523.0, 659.0, 784.0, 1047.0, 1319.0}, 0.2, 0.4);
         }},
        {"BuildAppear", 0.60,
         [](double t, std::mt19937&) {
             return 0.5 * Envelope(t, 0.02, 0.25) * Glide(t, 0.60, 300.0, 1200.0) +
                    0.2 * Notes(t, {1568.0}, 1.0, 0.3);
         }},
        // The level's zombie: a groan as it wakes, a grunt when struck, a falling moan, and its bite.
        {"zombie_active", 0.60,
         [](double t, std::mt19937& n) {
             return 0.45 * Envelope(t, 0.05, 0.45) * Glide(t, 0.60, 110.0, 80.0) +
                    0.08 * Noise(n) * Envelope(t, 0.05, 0.4);
         }},
        {"zombie_hit", 0.25,
         [](double t, std::mt19937& n) { return 0.6 * Thump(t, n, 0.25, 180.0, 90.0, 0.4, 0.08); }},
        {"zombie_death", 0.80,
         [](double t, std::mt19937& n) {
             return 0.45 * Envelope(t, 0.03, 0.6) * Glide(t, 0.80, 160.0, 55.0) +
                    0.1 * Noise(n) * Envelope(t, 0.02, 0.3);
         }},
        {"meaty_crunch", 0.30,
         [](double t, std::mt19937& n) { return 0.55 * Thump(t, n, 0.30, 140.0, 60.0, 0.8, 0.06); }},
        {"male_prude_active", 0.35,
         [](double t, std::mt19937&) {
             return 0.5 * Envelope(t, 0.01, 0.12) * Glide(t, 0.35, 220.0, 330.0);
         }},
        {"male_prude_attack", 0.40,
         [](double t, std::mt19937& n) { return 0.6 * Thump(t, n, 0.40, 260.0, 110.0, 0.3, 0.1); }},
        {"Steps", 0.50,
         [](double t, std::mt19937& n) {
             double local = std::fmod(t, 0.25);
             return 0.5 * Envelope(local, 0.002, 0.02) *
                    (0.6 * Noise(n) + 0.4 * std::sin(kTau * 140.0 * local));
         }},
    };
    return recipes;
}

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);  // WAV is little-endian, as is the host
}

// IMA ADPCM: four bits a sample, a quarter of 16-bit PCM, and SDL decodes it when the clip loads, so the
// game plays the same 16-bit sound. Each block starts with a sample kept whole and the step index, then two
// samples a byte (low nibble first). SDL drops a last block that is cut short, so each clip takes the block
// size (in 4-byte steps) that its length fills best; the rest of the last block is silence, a few samples
// at most where the clip ended faded out, so the clip's length stays what its recipe says.
struct Blocks {
    int bytes;    // a block, its 4-byte header included
    int samples;  // the samples it holds
};

Blocks BlocksFor(size_t count) {
    Blocks best{0, 0};
    size_t bestPadding = 0;
    for (int words = 32; words <= 255; ++words) {  // 132 to 1024 bytes a block
        Blocks b{4 + 4 * words, 8 * words + 1};
        size_t padding = (b.samples - count % size_t(b.samples)) % size_t(b.samples);
        if (best.bytes == 0 || padding <= bestPadding) best = b, bestPadding = padding;
    }
    return best;
}

constexpr int kStepIndex[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kStep[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// The nibble nearest to the sample from the decoder's state, and that state moved on as the decoder will.
uint8_t EncodeSample(int sample, int& predictor, int& index) {
    int step = kStep[index];
    int diff = sample - predictor;
    uint8_t nibble = diff < 0 ? 8 : 0;
    diff = std::abs(diff);
    int delta = step >> 3;
    for (int bit = 2; bit >= 0; --bit) {  // the three magnitude bits weigh step, step / 2 and step / 4
        int part = step >> (2 - bit);
        if (diff >= part) {
            nibble |= uint8_t(1 << bit);
            diff -= part;
            delta += part;
        }
    }
    predictor = std::clamp(predictor + (nibble & 8 ? -delta : delta), -32768, 32767);
    index = std::clamp(index + kStepIndex[nibble], 0, 88);
    return nibble;
}

// Encodes one block from the given step index; returns its squared error and leaves the state after it.
double EncodeBlock(const int16_t* samples, int count, int& index, std::vector<uint8_t>* out) {
    int predictor = samples[0];
    if (out) {
        for (int byte : {predictor & 0xff, (predictor >> 8) & 0xff, index, 0})
            out->push_back(uint8_t(byte));
    }
    double error = 0;
    for (int i = 1; i < count; i += 2) {
        uint8_t nibbles[2];
        for (int k = 0; k < 2; ++k) {
            nibbles[k] = EncodeSample(samples[i + k], predictor, index);
            error += double(samples[i + k] - predictor) * double(samples[i + k] - predictor);
        }
        if (out) out->push_back(uint8_t(nibbles[0] | nibbles[1] << 4));
    }
    return error;
}

std::vector<uint8_t> EncodeAdpcm(std::vector<int16_t> samples, Blocks blocks) {
    samples.resize((samples.size() + blocks.samples - 1) / blocks.samples * blocks.samples, 0);
    std::vector<uint8_t> out;
    for (size_t start = 0; start < samples.size(); start += size_t(blocks.samples)) {
        // Every block names its own first step: the one that follows this block's sound best, so a loud
        // attack is not smeared while the step grows.
        int best = 0;
        double bestError = -1;
        for (int first = 0; first < 89; ++first) {
            int index = first;
            double error = EncodeBlock(&samples[start], blocks.samples, index, nullptr);
            if (bestError < 0 || error < bestError) best = first, bestError = error;
        }
        EncodeBlock(&samples[start], blocks.samples, best, &out);
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    Blocks blocks = BlocksFor(samples.size());
    std::vector<uint8_t> data = EncodeAdpcm(samples, blocks);
    uint32_t bytes = uint32_t(data.size());
    out.write("RIFF", 4);
    Put<uint32_t>(out, 4 + 28 + 12 + 8 + bytes + (bytes & 1));
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 20);
    Put<uint16_t>(out, 0x11);  // IMA ADPCM
    Put<uint16_t>(out, 1);     // mono
    Put<uint32_t>(out, kRate);
    Put<uint32_t>(out, uint32_t(int64_t(kRate) * blocks.bytes / blocks.samples));
    Put<uint16_t>(out, uint16_t(blocks.bytes));
    Put<uint16_t>(out, 4);
    Put<uint16_t>(out, 2);
    Put<uint16_t>(out, uint16_t(blocks.samples));
    out.write("fact", 4);
    Put<uint32_t>(out, 4);
    Put<uint32_t>(out, uint32_t(samples.size()));
    out.write("data", 4);
    Put<uint32_t>(out, bytes);
    out.write(reinterpret_cast<const char*>(data.data()), bytes);
    if (bytes & 1) out.put(0);  // chunks are padded to an even size
    return bool(out);
}

std::vector<int16_t> Render(const Recipe& recipe) {
    std::mt19937 noise(1234);  // same bytes on every run, so regenerating changes nothing
    int count = int(recipe.seconds * kRate);
    std::vector<int16_t> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        double fadeOut = std::min(1.0, double(count - i) / (0.005 * kRate));
        double v = std::clamp(recipe.sample(double(i) / kRate, noise) * fadeOut, -1.0, 1.0);
        samples[static_cast<size_t>(i)] = int16_t(std::lround(v * 32767.0));
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR [NAME...]\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::vector<std::string> names(argv + 2, argv + argc);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const std::string& name : names) {
        bool known = false;
        for (const auto& r : Recipes())
            known |= name == r.name;
        if (!known) {
            std::fprintf(stderr, "soundgen: no recipe for \"%s\"\n", name.c_str());
            ++failures;
        }
    }
    for (const auto& recipe : Recipes()) {
        if (!names.empty() && std::find(names.begin(), names.end(), recipe.name) == names.end()) continue;
        auto path = dir / (std::string(recipe.name) + ".wav");
        if (!WriteWav(path, Render(recipe))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            ++failures;
            continue;
        }
        std::printf("%s\n", path.c_str());
    }
    return failures ? 1 : 0;
}
