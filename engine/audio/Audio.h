#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"

struct Mix_Chunk;

namespace engine {

// One sound that started playing, as headless tests read it back.
struct PlayedSound {
    std::string name;
    float volume = 1.f;  // as heard: the play's volume times the master switch
    bool loop = false;
    double time = 0.0;  // game time when it started
};

// Sounds by resource name ("Game/Audio/BowShot" is content/Resources/Game/Audio/BowShot.wav): one-shots that
// mix, and tracks (a clip on its own channel) that loop or play once until stopped. Clips are cached for the
// run, a missing one too. Headless it opens no device; either way it keeps a record of what played.
class AudioSystem : public Subsystem {
public:
    using TrackId = int;  // 0 is no track

    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    void EndFrame() override;

    // Loads (once) and tells whether the clip exists; a missing clip is reported once per name.
    bool HasClip(const std::string& name);
    double ClipSeconds(const std::string& name);  // 0 when missing

    void PlayOneShot(const std::string& name, float volume = 1.f);

    // A track holds a clip without playing it; 0 when the clip is missing.
    TrackId CreateTrack(const std::string& name);
    // Plays from the start, or, when already playing and not restart, only changes looping.
    void PlayTrack(TrackId track, bool loop, bool restart = true);
    void StopTrack(TrackId track);
    void SetTrackVolume(TrackId track, float volume);
    bool IsTrackPlaying(TrackId track);
    bool TrackExists(TrackId track) const { return _tracks.contains(track); }
    void DestroyTrack(TrackId track);

    // The master switch: off keeps everything playing silently.
    void SetSoundOn(bool on);
    bool SoundOn() const { return _soundOn; }

    bool DeviceOpen() const { return _deviceOpen; }
    const std::vector<PlayedSound>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;  // only with a device
        double seconds = 0.0;
        bool missing = false;
    };
    struct Track {
        std::string name;
        float volume = 1.f;
        bool loop = false;
        int channel = -1;      // device channel while playing
        double endsAt = -1.0;  // headless: unscaled time the play ends; negative when stopped
    };

    Clip* GetClip(const std::string& name);
    std::string ClipPath(const std::string& name) const;
    int FreeTrackChannel() const;
    void ApplyVolume(int channel);
    double Now() const;

    World& _world;
    std::map<std::string, Clip> _clips;
    std::map<TrackId, Track> _tracks;
    std::vector<float> _channelVolume;   // volume asked for each device channel, before the master switch
    std::vector<TrackId> _channelTrack;  // the track that owns a reserved channel
    std::vector<PlayedSound> _played;
    TrackId _nextTrack = 1;
    bool _soundOn = true;
    bool _deviceOpen = false;
};

// The running world's audio, in the names game code uses.
class Audio {
public:
    static void PlayOneShot(const std::string& name, float volume = 1.f) {
        System().PlayOneShot(name, volume);
    }
    // Starts a looping track of the clip; stop it with StopLoop. 0 when the clip is missing.
    static AudioSystem::TrackId PlayLoop(const std::string& name, float volume = 1.f);
    static void StopLoop(AudioSystem::TrackId track) { System().DestroyTrack(track); }
    static void SetSoundOn(bool on) { System().SetSoundOn(on); }
    static bool SoundOn() { return System().SoundOn(); }
    static AudioSystem& System() { return World::Get().GetSystem<AudioSystem>(); }
};

}  // namespace engine
