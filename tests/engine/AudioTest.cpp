/*
 * Plays sounds in whole worlds, mostly without a device, and judges the result by the record of
 * started sounds and by which tracks still play. The static Audio calls name no world and land in
 * the AudioSystem of the one just built, so a World has to exist before them. Running frames or
 * seconds moves the world's clock on, and that is what brings a headless clip to its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

using engine::Audio;
using engine::AudioSystem;

// Headless worlds use the game's own generated clips (content/Resources/Game/Audio).
TEST(Audio, HeadlessRecordsWhatPlayedAtTheVolumeHeard) {
    engine::World world;
    // Moves the clock off zero, so that a recorded time left unset would not match below.
    world.RunFrames(3);
    Audio::PlayOneShot("Game/Audio/ButtonClick", 0.5f);
    Audio::SetSoundOn(false);
    // Played while muted, it is still recorded but at volume 0, so the three entries read 0.5, 0
    // and 0.25.
    Audio::PlayOneShot("Game/Audio/BowShot");
    Audio::SetSoundOn(true);
    auto track = Audio::PlayLoop("Game/Audio/BowStretching", 0.25f);

    auto& audio = world.GetSystem<AudioSystem>();
    EXPECT_FALSE(audio.DeviceOpen());
    const auto& played = audio.Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].name, "Game/Audio/ButtonClick");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_FALSE(played[0].loop);
    // The times agree because no frame runs between the plays and this check.
    EXPECT_DOUBLE_EQ(played[0].time, world.GetClock().time);
    EXPECT_FLOAT_EQ(played[1].volume, 0.f);  // the master switch was off
    EXPECT_EQ(played[2].name, "Game/Audio/BowStretching");
    EXPECT_TRUE(played[2].loop);
    EXPECT_FLOAT_EQ(played[2].volume, 0.25f);

    world.RunSeconds(2.f);
    EXPECT_TRUE(audio.IsTrackPlaying(track));  // far longer than the clip: it loops
    // Stopping a loop by its id also removes the track, whereas StopTrack in the next test leaves
    // a created track in existence.
    Audio::StopLoop(track);
    EXPECT_FALSE(audio.IsTrackPlaying(track));
    EXPECT_FALSE(audio.TrackExists(track));
}

TEST(Audio, TrackPlayedOnceEndsWithItsClipAndReplaysOnlyWhenAsked) {
    engine::World world;
    auto& audio = world.GetSystem<AudioSystem>();
    double seconds = audio.ClipSeconds("Game/Audio/BowShot");
    EXPECT_NEAR(seconds, 0.30, 0.01);
    auto track = audio.CreateTrack("Game/Audio/BowShot");
    // Zero is the id for no track and is also what a failed creation returns.
    ASSERT_NE(track, 0);
    EXPECT_FALSE(audio.IsTrackPlaying(track));  // created, not started
    EXPECT_TRUE(audio.Played().empty());

    audio.PlayTrack(track, false);
    // Well inside the clip of about 0.30 seconds, so the track must still be playing at the next
    // call.
    world.RunSeconds(0.1f);
    audio.PlayTrack(track, false, false);  // already playing, not restarted
    EXPECT_EQ(audio.Played().size(), 1u);
    EXPECT_TRUE(audio.IsTrackPlaying(track));
    // Makes 0.4 seconds since the start, past the 0.31 that the tolerance above allows for the
    // clip.
    world.RunSeconds(0.3f);
    EXPECT_FALSE(audio.IsTrackPlaying(track));

    audio.PlayTrack(track, false, false);  // not playing any more: starts again
    EXPECT_EQ(audio.Played().size(), 2u);
    EXPECT_TRUE(audio.IsTrackPlaying(track));
    audio.StopTrack(track);
    EXPECT_FALSE(audio.IsTrackPlaying(track));
    EXPECT_TRUE(audio.TrackExists(track));
}

TEST(Audio, MissingOrBrokenClipIsReportedOncePerName) {
    engine::WorldOptions options;
    options.contentDir = std::string(HEARTBOW_FIXTURES_DIR) + "/app";
    engine::World world(options);
    auto& audio = world.GetSystem<AudioSystem>();
    // Created after the world, so that lines logged while the world starts are not counted.
    engine::LogCapture log;
    // Three rounds make nine failing calls on two names, yet two errors are expected: a one-shot
    // and a track that ask for the same missing clip share one report.
    for (int i = 0; i < 3; ++i) {
        audio.PlayOneShot("Game/Audio/Nothing");
        audio.PlayOneShot("Game/Audio/Broken");
        EXPECT_EQ(audio.CreateTrack("Game/Audio/Nothing"), 0);
    }
    audio.PlayTrack(0, true);  // the no-track id is accepted and does nothing
    EXPECT_FALSE(audio.IsTrackPlaying(0));
    EXPECT_TRUE(audio.Played().empty());
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Game/Audio/Nothing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("cannot read clip \"Game/Audio/Broken\""), std::string::npos) << errors[1];
}

TEST(Audio, WithADeviceClipsPlayOnMixerChannels) {
    // The final 0 keeps a driver already chosen in the environment. Otherwise SDL's dummy driver
    // lets a device open on a machine without sound hardware. It has to be set before the world
    // opens its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::WorldOptions options;
    options.headless = false;
    engine::World world(options);
    auto& audio = world.GetSystem<AudioSystem>();
    ASSERT_TRUE(audio.DeviceOpen());
    EXPECT_NEAR(audio.ClipSeconds("Game/Audio/ButtonClick"), 0.06, 0.01);  // measured after conversion
    audio.PlayOneShot("Game/Audio/ButtonClick");
    auto track = Audio::PlayLoop("Game/Audio/BowStretching");
    EXPECT_TRUE(audio.IsTrackPlaying(track));
    // Muting silences a track without stopping it, so it still counts as playing two frames later.
    audio.SetSoundOn(false);
    world.RunFrames(2);
    EXPECT_TRUE(audio.IsTrackPlaying(track));
    audio.StopTrack(track);
    EXPECT_FALSE(audio.IsTrackPlaying(track));
    EXPECT_EQ(audio.Played().size(), 2u);
}
