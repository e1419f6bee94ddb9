/*
 * Plays clips through SDL_mixer, and keeps the same track state and record of plays when no device
 * is open. A name goes through GetClip, which loads and caches it; a one-shot then takes an
 * unreserved channel, a track a reserved one. A track's stored channel can go stale once its play
 * ends, so _channelTrack is compared with the id before the channel is touched. EndFrame has to
 * run regularly to keep tracks looping whose loop was turned on mid-play.
 */
#include "engine/audio/Audio.h"
#include "engine/content/ContentName.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Channels 0..kTrackChannels-1 are kept for tracks; one-shots mix on the rest.
constexpr int kTrackChannels = 32;
constexpr int kChannels = 96;
// Track::endsAt of a track that loops until stopped.
constexpr double kLooping = -2.0;

// Rounds to the mixer's 0-128 scale: 0.7 gives 89.6, plus 0.5 is 90.1, so 90, where plain
// truncation would give 89. The clamp also matters below zero, since Mix_Volume takes -1 as a
// query and changes nothing.
int MixVolume(float volume) {
    return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// A failure here is logged, not fatal: _deviceOpen stays false and the two channel vectors stay
// empty, so they may be indexed only behind a _deviceOpen check.
AudioSystem::AudioSystem(World& world) : _world(world) {
    if (world.Options().headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(Str("audio: no sound device (", SDL_GetError(), "); playing silently"));
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error(Str("audio: cannot open the sound device (", Mix_GetError(), "); playing silently"));
        // Undone here because the destructor returns early when no device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _deviceOpen = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kTrackChannels);
    _channelVolume.assign(kChannels, 1.f);
    _channelTrack.assign(kTrackChannels, 0);
}

AudioSystem::~AudioSystem() {
    if (!_deviceOpen) return;
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : _clips)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioSystem::Now() const {
    return _world.GetClock().unscaledTime;
}

std::string AudioSystem::ClipPath(const std::string& name) const {
    std::string root =
        _world.Options().contentDir.empty() ? HEARTBOW_CONTENT_DIR : _world.Options().contentDir;
    return root + "/Resources/" + name + ".wav";
}

// A missing clip stays in the map with its flag set, so later calls return null without touching
// the disk or logging again. Callers may hold the pointer: map nodes do not move and no entry is
// erased before destruction.
AudioSystem::Clip* AudioSystem::GetClip(const std::string& name) {
    auto it = _clips.find(name);
    if (it != _clips.end()) return it->second.missing ? nullptr : &it->second;
    Clip& clip = _clips[name];
    std::string path = ClipPath(name);
    if (!IsContentName(name) || !std::filesystem::is_regular_file(path)) {
        clip.missing = true;
        Log::Error(Str("audio: no clip \"", name, "\" (", path, ")"));
        return nullptr;
    }
    if (_deviceOpen) {
        clip.chunk = Mix_LoadWAV(path.c_str());
        // Mix_LoadWAV converts to the device's format, so the length is worked out from the opened
        // spec, not the file's: 44100 Hz, 2 channels and 2 bytes a sample make 176400 bytes a
        // second, and 352800 bytes last 2 seconds.
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (clip.chunk && Mix_QuerySpec(&freq, &format, &channels))
            clip.seconds =
                double(clip.chunk->alen) / (double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    } else {
        // Headless: decode only to check the file and learn its length.
        SDL_AudioSpec wav;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) {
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
    // Recorded before a device or a free channel is looked for, so a one-shot that is dropped or
    // never reaches a device still shows up in Played().
    _played.push_back({name, _soundOn ? volume : 0.f, false, _world.GetClock().time});
    if (!_deviceOpen) return;
    int channel = Mix_PlayChannel(-1, clip->chunk, 0);
    if (channel < 0) return;  // every channel busy: this one-shot is dropped
    _channelVolume[size_t(channel)] = volume;
    ApplyVolume(channel);
}

AudioSystem::TrackId AudioSystem::CreateTrack(const std::string& name) {
    if (!GetClip(name)) return 0;
    TrackId id = _nextTrack++;
    _tracks[id].name = name;
    return id;
}

// A channel is free when no track owns it or its owner's play has ended; that owner loses the
// channel once PlayTrack writes a new id over it.
int AudioSystem::FreeTrackChannel() const {
    for (int c = 0; c < kTrackChannels; ++c)
        if (!_channelTrack[size_t(c)] || !Mix_Playing(c)) return c;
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
        // Milliseconds, with 1 added so truncation does not cut the clip short: 1.5 seconds gives
        // 1501.
        if (_deviceOpen && !loop) Mix_ExpireChannel(track.channel, int(seconds * 1000.0) + 1);
        return;
    }
    track.loop = loop;
    _played.push_back({track.name, _soundOn ? track.volume : 0.f, loop, _world.GetClock().time});
    track.endsAt = loop ? kLooping : Now() + ClipSeconds(track.name);
    if (!_deviceOpen) return;
    // A restart stays on the channel the track still owns, where Mix_PlayChannel replaces the
    // running play; otherwise a free one is sought.
    if (track.channel < 0 || _channelTrack[size_t(track.channel)] != id) track.channel = FreeTrackChannel();
    if (track.channel < 0) {
        Log::Error(Str("audio: too many tracks playing; \"", track.name, "\" stays silent"));
        return;
    }
    _channelTrack[size_t(track.channel)] = id;
    _channelVolume[size_t(track.channel)] = track.volume;
    ApplyVolume(track.channel);
    Mix_PlayChannel(track.channel, GetClip(track.name)->chunk, loop ? -1 : 0);
}

// With a device the mixer decides, without one the clock does. kLooping is negative like the
// stopped value, so it has to be tested before the range check.
bool AudioSystem::IsTrackPlaying(TrackId id) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return false;
    const Track& track = it->second;
    if (_deviceOpen)
        return track.channel >= 0 && _channelTrack[size_t(track.channel)] == id && Mix_Playing(track.channel);
    if (track.endsAt == kLooping) return true;
    return track.endsAt >= 0.0 && Now() < track.endsAt;
}

void AudioSystem::StopTrack(TrackId id) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return;
    Track& track = it->second;
    track.endsAt = -1.0;
    // The ownership test keeps a stale channel number from halting another track's sound.
    if (_deviceOpen && track.channel >= 0 && _channelTrack[size_t(track.channel)] == id) {
        Mix_HaltChannel(track.channel);
        _channelTrack[size_t(track.channel)] = 0;
    }
    track.channel = -1;
}

void AudioSystem::SetTrackVolume(TrackId id, float volume) {
    auto it = _tracks.find(id);
    if (it == _tracks.end()) return;
    it->second.volume = volume;
    int channel = it->second.channel;
    if (_deviceOpen && channel >= 0 && _channelTrack[size_t(channel)] == id) {
        _channelVolume[size_t(channel)] = volume;
        ApplyVolume(channel);
    }
}

void AudioSystem::DestroyTrack(TrackId id) {
    StopTrack(id);
    _tracks.erase(id);
}

void AudioSystem::EndFrame() {
    if (!_deviceOpen) return;
    for (auto& [id, track] : _tracks)
        if (track.endsAt == kLooping && track.channel >= 0 && _channelTrack[size_t(track.channel)] == id &&
            !Mix_Playing(track.channel))
            Mix_PlayChannel(track.channel, GetClip(track.name)->chunk, -1);
}

// The asked volumes stay in _channelVolume while the sound is off, so switching it on restores
// each channel's own level.
void AudioSystem::SetSoundOn(bool on) {
    _soundOn = on;
    if (!_deviceOpen) return;
    for (int c = 0; c < kChannels; ++c)
        ApplyVolume(c);
}

void AudioSystem::ApplyVolume(int channel) {
    Mix_Volume(channel, _soundOn ? MixVolume(_channelVolume[size_t(channel)]) : 0);
}

// A missing clip gives track 0, which the next two calls look up in vain and ignore, so 0 is
// returned without a check.
AudioSystem::TrackId Audio::PlayLoop(const std::string& name, float volume) {
    AudioSystem& audio = System();
    AudioSystem::TrackId track = audio.CreateTrack(name);
    audio.SetTrackVolume(track, volume);
    audio.PlayTrack(track, true);
    return track;
}

}  // namespace engine
