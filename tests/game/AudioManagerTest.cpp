/*
 * Checks the game's sound service by reading the engine's list of played sounds, where each start
 * leaves an entry with a clip name and a volume. The fixture first puts a fresh profile behind the
 * services, and the tests flip the sound switch in that same profile. Played() returns a copy, so
 * it is asked again after each call that matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameTestSupport.h"
#include "engine/audio/Audio.h"
#include "game/core/Profile.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceProfile.h"

namespace game {
namespace {

// A world with the shipped clips and a profile of its own behind the services.
class AudioManagerTest : public testing::GameTest {
protected:
    // The world keeps the source, and with it the profile, until its last object has gone.
    AudioManagerTest() {
        // The fixture's own members are destroyed before its base class, so the lambda holds a
        // shared_ptr copy; a plain pointer could dangle while the world is torn down.
        ServiceProfile::Source() = [owned = _owned] { return owned.get(); };
    }

    std::vector<engine::PlayedSound> Played() const { return engine::Audio::System().Played(); }

    std::shared_ptr<Profile> _owned = std::make_shared<Profile>();
    // Must stay below _owned: members initialise in declaration order, and this one dereferences
    // it.
    Profile& profile = *_owned;
};

TEST_F(AudioManagerTest, OneShotsFollowTheSoundSwitch) {
    profile.Set(ProfileVariableType::SoundOn, false);
    AudioManager* audio = AudioManager::Instance();
    audio->PlayOneShot("ButtonClick");
    audio->PlayOneShot("ButtonClick");  // overlapping one-shots both play
    auto track = audio->LoadTrack("Steps");
    audio->PlayTrack(track, true, true);
    // Muted sounds are still listed, with volume 0: two clicks, then the track at index 2.
    ASSERT_EQ(Played().size(), 3u);
    EXPECT_EQ(Played()[0].name, "Game/Audio/ButtonClick");
    EXPECT_EQ(Played()[0].volume, 0.f);
    EXPECT_EQ(Played()[2].volume, 0.f);

    profile.Set(ProfileVariableType::SoundOn, true);
    audio->OnChangeAudio();
    audio->PlayOneShot("close");
    EXPECT_EQ(Played().back().volume, 1.f) << "the next one-shot is audible";
    // Emptying the list makes the restarted track entry 0.
    engine::Audio::System().ClearPlayed();
    audio->PlayTrack(track, true, true);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].volume, 1.f) << "the live track follows at once";
}

TEST_F(AudioManagerTest, AMissingClipIsSilentLoadedOnceAndMakesNoTrack) {
    AudioManager* audio = AudioManager::Instance();
    engine::LogCapture log;
    audio->PlayOneShot("NoSuchClip");
    audio->PlayOneShot("NoSuchClip");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(audio->GetClip("NoSuchClip"), nullptr);

    EXPECT_EQ(audio->LoadTrack("NoSuchClip"), nullptr);
    // Only LoadTrack reports the missing clip; the one-shots and GetClip before it stayed quiet.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Not exist clipNoSuchClip"}));
    // LoadTrack may return null, so its result can be handed to these calls unchecked.
    audio->PlayTrack(nullptr, true, true);
    audio->StopTrack(nullptr);
    audio->RemoveTrack(nullptr);

    audio->Folder = "Voices/";
    EXPECT_EQ(audio->GetClip("close"), audio->GetClip("close")) << "the cache holds clips by name";
}

TEST_F(AudioManagerTest, TracksPlayStopAndOnlyRebindRestarts) {
    AudioManager* audio = AudioManager::Instance();
    auto track = audio->LoadTrack("Steps");
    ASSERT_NE(track, nullptr);
    EXPECT_FALSE(track->IsPlaying()) << "a loaded track waits";
    audio->PlayTrack(track, true, false);
    EXPECT_TRUE(track->IsPlaying());
    // The first flag is rebind, the second is loop.
    audio->PlayTrack(track, false, true);
    ASSERT_EQ(Played().size(), 1u) << "without rebind a playing track is not restarted";
    world.RunSeconds(1.f);
    EXPECT_TRUE(track->IsPlaying()) << "but it now loops";
    audio->PlayTrack(track, true, true);
    EXPECT_EQ(Played().size(), 2u);

    audio->StopTrack(track);
    EXPECT_FALSE(track->IsPlaying());
    EXPECT_FALSE(track->IsDestroyed());
    audio->RemoveTrack(track);
    EXPECT_TRUE(track->IsDestroyed());
    EXPECT_TRUE(audio->Tracks().empty());
    // A removed track is ignored: the count stays at 2.
    audio->PlayTrack(track, true, true);
    EXPECT_EQ(Played().size(), 2u);
}

}  // namespace
}  // namespace game
