/*
 * Plays short sounds and longer tracks through the engine's audio system, finding clips by id and
 * remembering each result, hits and misses alike. One volume, 0 or 1 from the profile's sound
 * switch, is passed to whatever is played. Tracks are shared with their callers and also listed
 * here, so a change of the switch can reach them.
 */
#include "game/services/AudioManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "game/core/data/Paths.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AudioManager);

static engine::AudioSystem& System() {
    return engine::Audio::System();
}

bool AudioManager::AudioTrack::IsDestroyed() const {
    // A source of 0 stands for no track. The second test catches a track the audio system no
    // longer has while the id is still held.
    return Source == 0 || !System().TrackExists(Source);
}

bool AudioManager::AudioTrack::IsPlaying() const {
    return !IsDestroyed() && System().IsTrackPlaying(Source);
}

void AudioManager::AudioTrack::DestroyTrack() {
    if (!IsDestroyed()) System().DestroyTrack(Source);
    // Cleared even when the track was already gone, so a second call does nothing more.
    Source = 0;
}

void AudioManager::OnAwaken() {
    SingletonMono::OnAwaken();
    _catch.clear();
    _trackLists.clear();
    CheckSettings();
}

const AudioManager::AudioClip* AudioManager::GetClip(const std::string& id) {
    auto it = _catch.find(id);
    if (it == _catch.end()) {
        std::string path = std::string(data::Paths::AudioFolder) + Folder + id;
        // A missing clip is silent, as a missing resource is; only a broken file is worth a line.
        std::error_code ec;
        // The error_code form does not throw: a path that cannot be read counts as not present.
        // HasClip is asked only about files that exist, which keeps a plain miss quiet.
        bool present = std::filesystem::is_regular_file(
            engine::Resources::ContentDir() + "/Resources/" + path + ".wav", ec);
        auto clip =
            present && System().HasClip(path) ? std::make_unique<AudioClip>(AudioClip{path}) : nullptr;
        // A null clip is stored as well, so the disk is checked once per id and later calls return
        // the miss straight away.
        it = _catch.emplace(id, std::move(clip)).first;
    }
    return it->second.get();
}

void AudioManager::PlayOneShot(const std::string& id) {
    if (const AudioClip* clip = GetClip(id)) System().PlayOneShot(clip->Path, _soundVolume);
}

AudioManager::Track AudioManager::LoadTrack(const std::string& id) {
    const AudioClip* clip = GetClip(id);
    if (!clip) {
        engine::Log::Error("Not exist clip" + id);
        return nullptr;
    }
    auto track = std::make_shared<AudioTrack>(id, System().CreateTrack(clip->Path));
    System().SetTrackVolume(track->Source, _soundVolume);
    _trackLists.push_back(track);
    return track;
}

void AudioManager::PlayTrack(const Track& track, bool rebind, bool loop) {
    if (!track || track->IsDestroyed()) return;
    // A track already playing is not restarted unless rebind is set, so repeated calls, as for
    // footsteps, do not cut it back to its start.
    if (track->IsPlaying() && !rebind) {
        System().PlayTrack(track->Source, loop, false);
        return;
    }
    System().SetTrackVolume(track->Source, _soundVolume);
    System().PlayTrack(track->Source, loop, true);
}

void AudioManager::StopTrack(const Track& track) {
    if (track && !track->IsDestroyed()) System().StopTrack(track->Source);
}

void AudioManager::RemoveTrack(const Track& track) {
    if (!track) return;
    // The track is destroyed before it leaves the list. Callers who still hold the shared pointer
    // then see IsDestroyed return true.
    track->DestroyTrack();
    std::erase(_trackLists, track);
}

void AudioManager::CheckSettings() {
    // Muting sets the volume to 0 and stops nothing, so a looping track runs on silently and is
    // heard again when the switch returns.
    _soundVolume = ServiceProfile::Read<ProfileVariableType::SoundOn>() ? 1.f : 0.f;
}

void AudioManager::OnChangeAudio() {
    CheckSettings();
    // Only listed tracks are updated; a one-shot keeps the volume it was started with.
    for (auto& track : _trackLists)
        if (!track->IsDestroyed()) System().SetTrackVolume(track->Source, _soundVolume);
}

}  // namespace game
