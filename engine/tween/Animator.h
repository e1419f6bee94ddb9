#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// A small animation controller of named states. Each state swings some parts about their rest pose: a
// track moves, turns (about z) and scales its target along a sine over the state's length, looping, or once
// out and back. Play starts a state at a point of its length; CrossFade blends from the current one.
class Animator : public Component {
public:
    ENGINE_COMPONENT(Animator)

    struct Track {
        Ref<Transform> Target;
        Vector3 Move;        // the largest offset of the local position
        float Rotate = 0.f;  // the largest turn about z, in degrees
        float Scale = 0.f;   // the largest change of the local scale, as a fraction
        float Phase = 0.f;   // a share of the state's length the swing starts ahead

        template <class B>
        static void Reflect(B& b) {
            b.Field("Target", &Track::Target)
                .Field("Move", &Track::Move)
                .Field("Rotate", &Track::Rotate)
                .Field("Scale", &Track::Scale)
                .Field("Phase", &Track::Phase);
        }
    };
    struct State {
        std::string Name;
        float Length = 1.f;  // seconds
        bool Loop = true;
        std::vector<Track> Tracks;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Name", &State::Name)
                .Field("Length", &State::Length)
                .Field("Loop", &State::Loop)
                .Field("Tracks", &State::Tracks);
        }
    };

    // Starts the state at the given share (0 to 1) of its length; an unknown name is ignored.
    void Play(const std::string& name, int layer = 0, float normalizedTime = 0.f);
    void CrossFade(const std::string& name, float duration);
    // Puts every part back in its rest pose and stops.
    void StopPlayback();
    bool HasState(const std::string& name) const;
    const std::string& CurrentState() const { return _current; }
    // The share of the current state played, counting loops (1.5 is half way through the second).
    float NormalizedTime() const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_states", &Animator::_states)
            .Field("_defaultState", &Animator::_defaultState)
            .Field("_speed", &Animator::_speed);
    }

private:
    struct Rest {
        Ref<Transform> Target;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };
    void Awake() override;
    void Update() override;
    const State* Find(const std::string& name) const;
    void Apply(const State& state, float time, float weight);

    std::vector<State> _states;
    std::string _defaultState;
    float _speed = 1.f;
    std::vector<Rest> _rest;
    std::string _current, _previous;
    float _time = 0.f, _previousTime = 0.f;
    float _fade = 0.f, _fadeLength = 0.f;
    bool _playing = false;
};

}  // namespace engine
