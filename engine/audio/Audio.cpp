/*
 * Plays WAV clips by name, either mixed as one-shots or held as tracks on reserved mixer channels.
 * The constructor loads the mixing library and opens the device; if either step fails, or the
 * world is headless, _deviceOpen stays false and track endings are worked out from the clock
 * instead. Clips come through GetClip's cache, and a play is recorded before the device is
 * considered, so the record is the same in both modes. _channelTrack says which track owns a
 * reserved channel, and _channelVolume keeps the volumes asked for, so the master switch can
 * restore them.
 */
#include "engine/audio/Audio.h"
#include "engine/content/ContentName.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Channels 0..kTrackChannels-1 are kept for tracks; one-shots mix on the rest.
constexpr int kTrackChannels = 32;
// Leaves 96 - 32 = 64 channels for one-shots sounding at the same time.
constexpr int kChannels = 96;
// Track::endsAt of a track that loops until stopped.
constexpr double kLooping = -2.0;

int MixVolume(float volume) {
    return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

// The mixing library is opened with the sound device, not with the program: it brings a dozen libraries
// of its own (a MIDI synthesizer and its sound banks among them), whose loading cost every start, headless
// ones included, about 5 ms. The browser build links it. The functions the audio system calls from it are
// named once, here.
// clang-format off
#define HEARTBOW_MIXER_FUNCTIONS(F)                                                                    \
    F(OpenAudio) F(CloseAudio) F(AllocateChannels) F(ReserveChannels) F(HaltChannel) F(FreeChunk) \
    F(LoadWAV_RW) F(QuerySpec) F(PlayChannelTimed) F(Playing) F(ExpireChannel) F(Volume)
// clang-format on

struct Mixer {
// Each field takes its type from the library's header; decltype does not evaluate its operand, so
// this alone creates no link dependency.
#define HEARTBOW_MIXER_FIELD(name) decltype(&::Mix_##name) name = nullptr;
    HEARTBOW_MIXER_FUNCTIONS(HEARTBOW_MIXER_FIELD)
#undef HEARTBOW_MIXER_FIELD

    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const {
        // The last argument, -1, sets no time limit on the play.
        return PlayChannelTimed(channel, chunk, loops, -1);
    }
    Mix_Chunk* LoadWAV(const char* path) const {
        // The 1 hands the opened file over to the mixer, which closes it after reading.
        return LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    }
};

// The pointers stay null until LoadMixer succeeds, so calls through it belong behind a _deviceOpen
// check.
Mixer gMix;

// Loads the library once per run; false with the reason when it is not there.
bool LoadMixer(std::string& error) {
    // Both results are kept for the whole process: a later AudioSystem gets the same answer, with
    // the same reason after a failure, and does not load again.
    static bool loaded = false;
    static std::string failed;
    if (loaded || !failed.empty()) return error = failed, loaded;
#ifdef __EMSCRIPTEN__
#define HEARTBOW_MIXER_LINKED(name) gMix.name = &::Mix_##name;
    HEARTBOW_MIXER_FUNCTIONS(HEARTBOW_MIXER_LINKED)
#undef HEARTBOW_MIXER_LINKED
#else
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) {
        failed = SDL_GetError();
        return error = failed, false;
    }
    // Looks up one function and casts it to its field's own type. Only the first missing name is
    // kept as the reason.
    auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)> >(SDL_LoadFunction(library, name));
        if (!fn && failed.empty()) failed = Str("no ", name, " in the mixing library");
    };
#define HEARTBOW_MIXER_FIND(name) find(gMix.name, "Mix_" #name);
    HEARTBOW_MIXER_FUNCTIONS(HEARTBOW_MIXER_FIND)
#undef HEARTBOW_MIXER_FIND
    if (!failed.empty()) {
        // One missing function rejects the whole library, so gMix is never used half filled.
        SDL_UnloadObject(library);
        return error = failed, false;
    }
#endif
    loaded = true;
    return true;
}

}  // namespace

AudioSystem::AudioSystem(World& world) : _world(world) {
    if (world.Options().headless) return;
    if (std::string error; !LoadMixer(error)) {
        Log::Error(Str("audio: no mixing library (", error, "); playing silently"));
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(Str("audio: no sound device (", SDL_GetError(), "); playing silently"));
        return;
    }
    if (gMix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error(Str("audio: cannot open the sound device (", Mix_GetError(), "); playing silently"));
        // Undoes the subsystem start here, because the destructor returns early when no device was
        // opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _deviceOpen = true;
    gMix.AllocateChannels(kChannels);
    gMix.ReserveChannels(kTrackChannels);
    // Volumes cover all channels, but owners only the reserved ones, where 0 means no track.
    _channelVolume.assign(kChannels, 1.f);
    _channelTrack.assign(kTrackChannels, 0);
}

AudioSystem::~AudioSystem() {
    if (!_deviceOpen) return;
    // Playback stops before the chunks it reads from are freed, and the chunks go before the mixer
    // closes.
    gMix.HaltChannel(-1);
    for (auto& [name, clip] : _clips)
        if (clip.chunk) gMix.FreeChunk(clip.chunk);
    gMix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioSystem::Now() const {
    return _world.GetClock().unscaledTime;
}

std::string AudioSystem::ClipPath(const std::string& name) const {
    // An empty contentDir falls back to the folder fixed at compile time.
    std::string root =
        _world.Options().contentDir.empty() ? HEARTBOW_CONTENT_DIR : _world.Options().contentDir;
    return root + "/Resources/" + name + ".wav";
}

AudioSystem::Clip* AudioSystem::GetClip(const std::string& name) {
    auto it = _clips.find(name);
    if (it != _clips.end()) return it->second.missing ? nullptr : &it->second;
    // The entry is made before loading, so a failure is remembered too and its error is logged
    // once. Map nodes do not move, so the returned pointer stays good while other clips are added.
    Clip& clip = _clips[name];
    std::string path = ClipPath(name);
    if (!IsContentName(name) || !std::filesystem::is_regular_file(path)) {
        clip.missing = true;
        Log::Error(Str("audio: no clip \"", name, "\" (", path, ")"));
        return nullptr;
    }
    if (_deviceOpen) {
        clip.chunk = gMix.LoadWAV(path.c_str());
        int freq = 0, channels = 0;
        Uint16 format = 0;
        // Loading converts the chunk to the device's format, so its length is worked out from the
        // format actually opened. At 44100 Hz, stereo, 16 bits, a second takes 176400 bytes, and
        // 88200 bytes give 0.5 s.
        if (clip.chunk && gMix.QuerySpec(&freq, &format, &channels))
            clip.seconds =
                double(clip.chunk->alen) / (double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    } else {
        // Headless: decode only to check the file and learn its length.
        SDL_AudioSpec wav;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) {
            // Here the file's own format counts: 11025 bytes of 22050 Hz mono 8-bit sound also
            // give 0.5 s.
            clip.seconds =
                double(length) / (double(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8));
            SDL_FreeWAV(buffer);
        } else {
            clip.missing = true;
        }
    }
    if (_deviceOpen && !clip.chunk) clip.missing = true;
    if (clip.missing) {
        Log::Error(Str("audio: cannot read clip \"", name, "\" (", path, "): ", SDL_GetError()));
        return nullptr;
    }
    return &clip;
}

bool AudioSystem::HasClip(const std::string& name) {
    return GetClip(name) != nullptr;
}

double AudioSystem::ClipSeconds(const std::string& name) {
    Clip* clip = GetClip(name);
    return clip ? clip->seconds : 0.0;
}

void AudioSystem::PlayOneShot(const std::string& name, float volume) {
    Clip* clip = GetClip(name);
    if (!clip) return;
    // Recorded before the device and channel checks, so a one-shot dropped for want of a channel
    // is still listed.
    _played.push_back({name, _soundOn ? volume : 0.f, false, _world.GetClock().time});
    if (!_deviceOpen) return;
    // Channel -1 asks for a free unreserved channel, which keeps one-shots off the track channels.
    int channel = gMix.PlayChannel(-1, clip->chunk, 0);
    if (channel < 0) return;  // every channel busy: this one-shot is dropped
    // Stores the volume asked for, even with sound off, so that SetSoundOn can bring it back in
    // the middle of a play.
    _channelVolume[size_t(channel)] = volume;
    ApplyVolume(channel);
}

AudioSystem::TrackId AudioSystem::CreateTrack(const std::string& name) {
    if (!GetClip(name)) return 0;
    // Ids count up from 1 and are not reused, so an old id cannot reach a newer track.
    TrackId id = _nextTrack++;
    _tracks[id].name = name;
    return id;
}

int AudioSystem::FreeTrackChannel() const {
    // A play that runs out does not clear its owner entry, so a silent channel counts as free as
    // well. Its former track may still hold the number, which is why other methods compare
    // _channelTrack with their id before touching a channel.
    for (int c = 0; c < kTrackChannels; ++c)
        if (!_channelTrack[size_t(c)] || !gMix.Playing(c)) return c;
    return -1;
}

void AudioSystem::PlayTrack(TrackId id, bool loop, bool restart) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return;
    Track& track = it->second;
    if (IsTrackPlaying(id) && !restart) {
        if (loop == track.loop) return;
        track.loop = loop;
        double seconds = ClipSeconds(track.name);
        // A mixer channel cannot change its loop count: a new loop is continued in EndFrame, a loop that
        // should end runs out within one more play of the clip.
        track.endsAt = loop ? kLooping : Now() + seconds;
        // The milliseconds are cut to a whole number and one is added, so the limit is not shorter
        // than the clip: 0.75 s gives 751.
        if (_deviceOpen && !loop) gMix.ExpireChannel(track.channel, int(seconds * 1000.0) + 1);
        return;
    }
    track.loop = loop;
    _played.push_back({track.name, _soundOn ? track.volume : 0.f, loop, _world.GetClock().time});
    // Set in both modes: without a device it decides when the play ends, with one EndFrame reads
    // it to find looping tracks.
    track.endsAt = loop ? kLooping : Now() + ClipSeconds(track.name);
    if (!_deviceOpen) return;
    // A track that still owns its channel plays there again, replacing its old sound instead of
    // overlapping it.
    if (track.channel < 0 || _channelTrack[size_t(track.channel)] != id) track.channel = FreeTrackChannel();
    if (track.channel < 0) {
        Log::Error(Str("audio: too many tracks playing; \"", track.name, "\" stays silent"));
        return;
    }
    _channelTrack[size_t(track.channel)] = id;
    // The volume is set before the play starts, so the clip does not begin at the level of the
    // channel's previous user.
    _channelVolume[size_t(track.channel)] = track.volume;
    ApplyVolume(track.channel);
    gMix.PlayChannel(track.channel, GetClip(track.name)->chunk, loop ? -1 : 0);
}

bool AudioSystem::IsTrackPlaying(TrackId id) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return false;
    const Track& track = it->second;
    if (_deviceOpen)
        return track.channel >= 0 && _channelTrack[size_t(track.channel)] == id &&
               gMix.Playing(track.channel);
    // kLooping is negative, so it has to be tested before the range check below, which would take
    // it for stopped.
    if (track.endsAt == kLooping) return true;
    return track.endsAt >= 0.0 && Now() < track.endsAt;
}

void AudioSystem::StopTrack(TrackId id) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return;
    Track& track = it->second;
    // Also keeps EndFrame from starting the track again.
    track.endsAt = -1.0;
    if (_deviceOpen && track.channel >= 0 && _channelTrack[size_t(track.channel)] == id) {
        gMix.HaltChannel(track.channel);
        _channelTrack[size_t(track.channel)] = 0;
    }
    track.channel = -1;
}

void AudioSystem::SetTrackVolume(TrackId id, float volume) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return;
    // Kept on the track even when it is silent, so the next PlayTrack uses it.
    it->second.volume = volume;
    int channel = it->second.channel;
    if (_deviceOpen && channel >= 0 && _channelTrack[size_t(channel)] == id) {
        _channelVolume[size_t(channel)] = volume;
        ApplyVolume(channel);
    }
}

void AudioSystem::DestroyTrack(TrackId id) {
    // Stopping comes first because it finds the channel through the entry erased next. An unknown
    // id does nothing in either call.
    StopTrack(id);
    _tracks.erase(id);
}

void AudioSystem::EndFrame() {
    if (!_deviceOpen) return;
    // Continues tracks that were switched to looping during a single play: once that play runs
    // out, the clip starts again with endless repeats. Tracks started as loops repeat in the mixer
    // by themselves.
    for (auto& [id, track] : _tracks)
        if (track.endsAt == kLooping && track.channel >= 0 && _channelTrack[size_t(track.channel)] == id &&
            !gMix.Playing(track.channel))
            gMix.PlayChannel(track.channel, GetClip(track.name)->chunk, -1);
}

void AudioSystem::SetSoundOn(bool on) {
    _soundOn = on;
    if (!_deviceOpen) return;
    // Goes over every channel, tracks and one-shots alike, since sounds keep running while the
    // switch is off.
    for (int c = 0; c < kChannels; ++c)
        ApplyVolume(c);
}

void AudioSystem::ApplyVolume(int channel) {
    // Needs an open device, because _channelVolume is empty without one.
    gMix.Volume(channel, _soundOn ? MixVolume(_channelVolume[size_t(channel)]) : 0);
}

AudioSystem::TrackId Audio::PlayLoop(const std::string& name, float volume) {
    AudioSystem& audio = System();
    AudioSystem::TrackId track = audio.CreateTrack(name);
    // For a missing clip the id is 0, which no track has, so this call and the next do nothing.
    audio.SetTrackVolume(track, volume);
    audio.PlayTrack(track, true);
    return track;
}

}  // namespace engine
