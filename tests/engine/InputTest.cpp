/*
 * Runs worlds on scripted and live input and checks what a component sees of it on each frame. A
 * watcher component notes the pointer, the Space key, pauses and quits in its own update, so the
 * tests compare whole frames by number. Scripts come from fixture files, from text written to a
 * temporary file, or from lists in the test, and most of them run through one helper that expects
 * the script to end in a quit. The other tests step a world themselves, to push live actions or to
 * read the input state after a step. A recording made in one run is written, read back and played
 * again, and must give the same frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Input;
using engine::InputAction;
using engine::InputSystem;
using engine::Vector2;
using K = InputAction::Kind;

namespace {

// Writes down, per frame, what a component sees of the pointer, the Space key and the application.
class Watcher : public engine::Component {
public:
    // What one update saw. The defaulted equality compares every member, the position's floats
    // exactly, so two whole runs can be compared with one EXPECT_EQ.
    struct Frame {
        // The order matters: Update and the expected frames in the tests fill this struct by
        // position, and six bools in a row would swap without a compile error.
        bool down, held, up, keyDown, key, keyUp;
        Vector2 position;
        bool operator==(const Frame&) const = default;
    };
    // One entry per update, so with the watcher there from the start, index i holds frame i + 1.
    std::vector<Frame> Frames;
    std::vector<bool> Pauses;
    int Quits = 0;

    void Update() override {
        // The key is asked for as "Space" and "SPACE" while the drag fixture spells it "space":
        // the frames expected below come out only if key names match whatever their case.
        Frames.push_back({Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(),
                          Input::GetKeyDown("Space"), Input::GetKey("SPACE"), Input::GetKeyUp("Space"),
                          Input::PointerPosition()});
    }
    void OnApplicationPause(bool paused) override { Pauses.push_back(paused); }
    void OnApplicationQuit() override { ++Quits; }
};

// A conversion that needs no camera and is easy to check by hand: world (1, 2) becomes screen
// (100, 200).
Vector2 WorldTimesHundred(Vector2 world) {
    return {world.x * 100.f, world.y * 100.f};
}

// The check is an EXPECT because an ASSERT returns without a value and cannot stand in a function
// that returns one. After a failed read the caller still goes on with the list, so it checks the
// size itself.
std::vector<InputAction> ReadFixture(const char* name) {
    std::vector<InputAction> actions;
    std::string error;
    EXPECT_TRUE(engine::ReadInputScript(std::string(HEARTBOW_FIXTURES_DIR) + "/app/" + name, actions, error))
        << error;
    return actions;
}

// Runs a world with a watcher fed by the script until it quits (or 60 frames).
std::vector<Watcher::Frame> Play(std::vector<InputAction> script,
                                 std::vector<InputAction>* recording = nullptr,
                                 std::vector<bool>* pauses = nullptr) {
    // The world must exist before the watcher is created, and it ends with this function, so the
    // recording, pauses and frames are all copied out before the return.
    engine::World world;
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
    auto& input = world.GetSystem<InputSystem>();
    input.SetScript(std::move(script));
    input.StartRecording();
    // Sixty frames are one second of script time. A script must quit within that, or the checks on
    // Quits and QuitRequested below fail.
    world.RunFrames(60);
    if (recording) *recording = input.Recording();
    if (pauses) *pauses = watcher->Pauses;
    EXPECT_EQ(watcher->Quits, 1);
    EXPECT_TRUE(world.QuitRequested());
    return watcher->Frames;
}

}  // namespace

TEST(InputScript, ReadsEveryKindOfAction) {
    auto actions = ReadFixture("drag.json");
    ASSERT_EQ(actions.size(), 8u);
    std::vector<K> kinds;
    for (auto& a : actions)
        kinds.push_back(a.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::PointerDown, K::PointerMove, K::PointerUp, K::KeyDown, K::KeyUp,
                                     K::AppPause, K::AppResume, K::AppQuit}));
    EXPECT_TRUE(actions[0].worldSpace);
    EXPECT_EQ(actions[0].position, Vector2(1, 2));
    EXPECT_FALSE(actions[2].worldSpace);
    EXPECT_EQ(actions[2].position, Vector2(640, 360));
    EXPECT_DOUBLE_EQ(actions[4].at, 0.4);
    EXPECT_EQ(actions[4].key, "space");
}

TEST(InputScript, RejectsBadFilesWithOneLineNamingTheAction) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each expected text is a fragment of the message. The number in brackets is the action's
    // index from zero; faults of the file as a whole carry none.
    const Case cases[] = {
        {"[{\"at\": 0, \"pointer\": \"down\"", "not valid JSON"},
        {"{\"at\": 0}", "a JSON array of actions"},
        {"[3]", "[0]: expected an object"},
        {"[{\"pointer\": \"down\", \"screen\": [1, 2]}]", "[0]: needs \"at\""},
        {"[{\"at\": -1, \"app\": \"quit\"}]", "[0]: \"at\" must be zero or more"},
        {"[{\"at\": 0, \"app\": \"quit\"}, {\"at\": 1, \"pointer\": \"down\", \"key\": \"A\"}]",
         "[1]: needs exactly one of"},
        {"[{\"at\": 0}]", "[0]: needs exactly one of"},
        {"[{\"at\": 0, \"pointer\": \"press\", \"screen\": [1, 2]}]",
         "[0]: unknown pointer action \"press\""},
        {"[{\"at\": 0, \"pointer\": \"down\"}]", "[0]: a pointer action needs one of"},
        {"[{\"at\": 0, \"pointer\": \"down\", \"world\": [1, 2], \"screen\": [1, 2]}]",
         "[0]: a pointer action needs one of"},
        {"[{\"at\": 0, \"pointer\": \"down\", \"world\": [1]}]", "[0]: \"world\" must be [x, y]"},
        {"[{\"at\": 0, \"pointer\": \"down\", \"screen\": [\"1\", 2]}]", "[0]: \"screen\" must be [x, y]"},
        {"[{\"at\": 0, \"key\": \"A\"}]", "[0]: a key action needs \"action\""},
        {"[{\"at\": 0, \"key\": \"A\", \"action\": \"tap\"}]", "[0]: unknown key action \"tap\""},
        {"[{\"at\": 0, \"key\": \"\", \"action\": \"down\"}]", "[0]: \"key\" must be a key name"},
        {"[{\"at\": 0, \"app\": \"sleep\"}]", "[0]: unknown app action \"sleep\""},
        {"[{\"at\": 0, \"app\": \"quit\", \"screen\": [1, 2]}]", "[0]: only pointer actions have a position"},
        {"[{\"at\": 0, \"app\": \"quit\", \"wrold\": [1, 2]}]", "[0]: unknown member \"wrold\""},
        {"[{\"at\": 2, \"app\": \"pause\"}, {\"at\": 1, \"app\": \"resume\"}]",
         "[1]: actions must be in time order"},
    };
    auto path = std::filesystem::temp_directory_path() / "heartbow_bad_script.json";
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the reader opens the file.
        std::ofstream(path) << c.text;
        std::vector<InputAction> actions;
        std::string error;
        EXPECT_FALSE(engine::ReadInputScript(path.string(), actions, error)) << c.text;
        // Holds also where the first action was good and the second was not: a failed read hands
        // out no partial list.
        EXPECT_TRUE(actions.empty()) << c.text;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the path.
        EXPECT_EQ(error.rfind(path.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::filesystem::remove(path);
    std::vector<InputAction> actions;
    std::string error;
    EXPECT_FALSE(engine::ReadInputScript("/nonexistent/script.json", actions, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(InputSystem, ScriptedDragReachesComponentsOnTheRightFrames) {
    // The conversion is static and outlives the world made inside Play, so it is set before the
    // run and taken back after it; otherwise later tests would get this one instead of the
    // camera's.
    InputSystem::SetWorldToScreen(WorldTimesHundred);
    std::vector<bool> pauses;
    auto frames = Play(ReadFixture("drag.json"), nullptr, &pauses);
    InputSystem::SetWorldToScreen(nullptr);
    // At 60 frames a second, frame n (from 1) runs at n/60 s: 0.1 s is frame 6, 0.3 s frame 18, 0.7 s
    // frame 42.
    ASSERT_EQ(frames.size(), 42u);
    for (size_t i = 0; i < frames.size(); ++i) {
        int frame = int(i) + 1;
        const auto& f = frames[i];
        // Down and up are true for one frame each. Held includes the frame of the press but not
        // that of the release: frames 6 to 17 here.
        EXPECT_EQ(f.down, frame == 6) << frame;
        EXPECT_EQ(f.held, frame >= 6 && frame < 18) << frame;
        EXPECT_EQ(f.up, frame == 18) << frame;
        EXPECT_EQ(f.keyDown, frame == 18) << frame;
        EXPECT_EQ(f.key, frame >= 18 && frame < 24) << frame;
        EXPECT_EQ(f.keyUp, frame == 24) << frame;
    }
    EXPECT_EQ(frames[5].position, Vector2(100, 200));   // converted from world units
    EXPECT_EQ(frames[11].position, Vector2(300, 200));  // the move at 0.2 s
    EXPECT_EQ(frames[17].position, Vector2(640, 360));  // screen pixels as given
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(InputSystem, PressAndReleaseInOneFrameAreBothSeenAndNothingStaysHeld) {
    engine::World world;
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
    auto& input = world.GetSystem<InputSystem>();
    // An empty frame first, so the pushed actions belong to the second frame, index 1.
    world.RunFrames(1);
    InputAction down{0, K::PointerDown, false, {5, 6}, {}};
    InputAction up{0, K::PointerUp, false, {7, 8}, {}};
    input.Push(down);
    input.Push(up);
    input.Push(up);  // a second release without a press is ignored
    world.RunFrames(2);
    ASSERT_EQ(watcher->Frames.size(), 3u);
    // Both edges show in the same frame while held is already false, and the position is that of
    // the last action, the release at (7, 8).
    EXPECT_EQ(watcher->Frames[1], (Watcher::Frame{true, false, true, false, false, false, {7, 8}}));
    EXPECT_EQ(watcher->Frames[2], (Watcher::Frame{false, false, false, false, false, false, {7, 8}}));
}

// A pause while the pointer is held cancels the press: the pause's frame sees the press end as cancelled
// (no plain release for what acts on one), the finger's later release is nothing, and the recording keeps
// no release either, so a replay does the same.
TEST(InputSystem, APauseCancelsAHeldPressAndItsLaterReleaseIsNothing) {
    std::vector<InputAction> script = {
        {0.0, K::PointerDown, false, {5, 6}, {}}, {0.1, K::AppPause, false, {}, {}},
        {0.2, K::PointerUp, false, {7, 8}, {}},   {0.3, K::AppResume, false, {}, {}},
        {0.4, K::AppQuit, false, {}, {}},
    };
    engine::World world;
    auto& input = world.GetSystem<InputSystem>();
    // Stepped by hand instead of through Play, because the cancelled flag is not among the things
    // the watcher notes. The flags are read after each step and still describe that step.
    input.SetScript(script);
    input.StartRecording();
    std::vector<bool> cancelled, ended, held;
    for (int i = 0; i < 30 && !world.QuitRequested(); ++i) {
        world.Step(1.f / 60.f);
        cancelled.push_back(Input::GetPointerCancelled());
        ended.push_back(Input::GetPointerUp());
        held.push_back(Input::GetPointer());
    }
    size_t pauseFrame = size_t(std::find(cancelled.begin(), cancelled.end(), true) - cancelled.begin());
    // If nothing was cancelled, the search gives the vector's size. This stops the test before
    // that index is used, and before index 0 would make pauseFrame - 1 wrap around.
    ASSERT_TRUE(pauseFrame > 0 && pauseFrame < cancelled.size());
    EXPECT_NEAR(double(pauseFrame + 1) / 60.0, 0.1, 1e-6) << "cancelled in the pause's frame";
    EXPECT_TRUE(held[pauseFrame - 1]);
    // A cancelled press still reports its end through GetPointerUp, so code that must act only on
    // a real release has to ask GetPointerCancelled too.
    EXPECT_TRUE(ended[pauseFrame]);
    EXPECT_FALSE(held[pauseFrame]);
    EXPECT_EQ(std::count(cancelled.begin(), cancelled.end(), true), 1);
    EXPECT_EQ(std::count(ended.begin(), ended.end(), true), 1) << "the release after the pause is nothing";
    for (const auto& a : input.Recording())
        EXPECT_NE(a.kind, K::PointerUp) << "at " << a.at;
}

// The second quit is covered as well: Play expects the watcher to have been told exactly once.
TEST(InputSystem, RepeatedPauseIsDeliveredOnce) {
    std::vector<InputAction> script = {
        {0.0, K::AppPause, false, {}, {}},  {0.0, K::AppPause, false, {}, {}},
        {0.1, K::AppResume, false, {}, {}}, {0.1, K::AppResume, false, {}, {}},
        {0.2, K::AppQuit, false, {}, {}},   {0.2, K::AppQuit, false, {}, {}},
    };
    std::vector<bool> pauses;
    Play(script, nullptr, &pauses);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(InputSystem, RecordingReplaysTheSameFrames) {
    // Several moves inside one frame collapse into one; a pushed (live) action is recorded at its frame time.
    std::vector<InputAction> script = {
        {0.05, K::PointerDown, false, {10, 10}, {}}, {0.21, K::PointerMove, false, {20, 15}, {}},
        {0.21, K::PointerMove, false, {25, 18}, {}}, {0.33, K::PointerUp, false, {30, 20}, {}},
        {0.40, K::KeyDown, false, {}, "Space"},      {0.45, K::KeyUp, false, {}, "Space"},
        {0.50, K::AppQuit, false, {}, {}},
    };
    std::vector<InputAction> recording;
    auto first = Play(script, &recording);
    // Seven actions go in and six come out, since the two moves at 0.21 s become one, which keeps
    // the later position.
    ASSERT_EQ(recording.size(), script.size() - 1);
    EXPECT_EQ(recording[1].position, Vector2(25, 18));

    auto path = (std::filesystem::temp_directory_path() / "heartbow_recording.json").string();
    std::string error;
    ASSERT_TRUE(engine::WriteInputScript(path, recording, error)) << error;
    std::vector<InputAction> reread;
    ASSERT_TRUE(engine::ReadInputScript(path, reread, error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(reread.size(), recording.size());
    for (size_t i = 0; i < reread.size(); ++i) {
        EXPECT_EQ(reread[i].kind, recording[i].kind);
        // Compared exactly, because a time that came back slightly smaller or larger could fall
        // into a neighbouring frame and change the replay.
        EXPECT_EQ(reread[i].at, recording[i].at);  // times survive the text exactly
    }
    EXPECT_EQ(Play(reread), first);
}

TEST(InputSystem, WorldPointsGoThroughTheMainCamera) {
    // 1280x720 output, a camera of half height 5 at (2, 0): 72 pixels a unit, (2, 0) at the centre.
    engine::World world;
    auto* cameraObject = engine::GameObject::Create("camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({2, 0, 0});
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
    world.GetSystem<InputSystem>().Push({0, K::PointerDown, true, {3, 1}, {}});
    world.RunFrames(1);
    ASSERT_EQ(watcher->Frames.size(), 1u);
    // The point (3, 1) lies one unit right of the camera and one above it, giving (712, 432):
    // screen y grows upwards, as world y does.
    EXPECT_NEAR(watcher->Frames[0].position.x, 640 + 72, 1e-3);
    EXPECT_NEAR(watcher->Frames[0].position.y, 360 + 72, 1e-3);
}
