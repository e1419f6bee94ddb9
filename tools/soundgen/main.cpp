// Synthesises the game's placeholder sound clips as 16-bit mono WAV files.
// Usage: soundgen OUTPUT_DIR [NAME...]   (no names: every clip it knows)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
    };
    return recipes;
}

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);  // WAV is little-endian, as is the host
}

bool WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    uint32_t bytes = uint32_t(samples.size() * sizeof(int16_t));
    out.write("RIFF", 4);
    Put<uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 1);  // PCM
    Put<uint16_t>(out, 1);  // mono
    Put<uint32_t>(out, kRate);
    Put<uint32_t>(out, kRate * 2);
    Put<uint16_t>(out, 2);
    Put<uint16_t>(out, 16);
    out.write("data", 4);
    Put<uint32_t>(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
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
