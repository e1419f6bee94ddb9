#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/SingletonMono.h"

namespace game {

// Plays every sound effect of the game by name from "Game/Audio/", caching clips (misses too), and keeps
// the long-lived tracks (footsteps) callers start and stop. The player's sound switch mutes all of it.
class AudioManager : public SingletonMono<AudioManager> {
public:
    ENGINE_COMPONENT(AudioManager)

    // A clip known to exist, by its resource name.
    struct AudioClip {
        std::string Path;
    };

    // One clip on a channel of its own.
    class AudioTrack {
    public:
        AudioTrack(std::string id, engine::AudioSystem::TrackId source) : Id(std::move(id)), Source(source) {}
        bool IsDestroyed() const;
        bool IsPlaying() const;
        void DestroyTrack();

        std::string Id;
        engine::AudioSystem::TrackId Source = 0;
    };
    using Track = std::shared_ptr<AudioTrack>;

    // A sub-folder between "Game/Audio/" and the clip name.
    std::string Folder;

    void PlayOneShot(const std::string& id);
    // The cached clip, or the loaded one; none when the resource is missing (and then never retried).
    const AudioClip* GetClip(const std::string& id);

    // A new track holding the clip, not playing; none with "Not exist clip<id>" logged when it is missing.
    Track LoadTrack(const std::string& id);
    // Plays from the start, or, when playing and not rebind, only sets looping.
    void PlayTrack(const Track& track, bool rebind, bool loop);
    void StopTrack(const Track& track);
    void RemoveTrack(const Track& track);

    // Reads the sound switch into the volume.
    void CheckSettings();
    // Applies the sound switch to the volume and to every live track.
    void OnChangeAudio();

    float SoundVolume() const { return _soundVolume; }
    const std::vector<Track>& Tracks() const { return _trackLists; }

protected:
    void OnAwaken() override;

private:
    std::map<std::string, std::unique_ptr<AudioClip>> _catch;
    std::vector<Track> _trackLists;
    float _soundVolume = 1.f;
};

}  // namespace game
