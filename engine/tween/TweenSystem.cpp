/*
 * Keeps the list of top-level tweens and moves each playing one forward by the frame time through
 * Goto. Tweens that were killed, or that joined a sequence and are now driven by it, leave the
 * list at the end of the pass. Kill and Any also look inside sequences, while Count sees the top
 * level only.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// Visits a tween and everything nested in it.
void Visit(detail::TweenCore& tween, const std::function<void(detail::TweenCore&)>& f) {
    f(tween);
    tween.ForEachChild([&](detail::TweenCore& child) { Visit(child, f); });
}

bool Gone(const std::shared_ptr<detail::TweenCore>& t) {
    return t->killed || t->parent;
}
}  // namespace

TweenSystem::~TweenSystem() = default;

std::weak_ptr<detail::TweenCore> TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    std::weak_ptr<detail::TweenCore> handle = tween;
    _tweens.push_back(std::move(tween));
    return handle;
}

void TweenSystem::Animate() {
    const Clock& clock = _world.GetClock();
    // Tweens created by callbacks during the pass start moving next frame.
    size_t n = _tweens.size();
    for (size_t i = 0; i < n; ++i) {
        // Indexing is needed too, since a callback that adds a tween can reallocate the vector.
        std::shared_ptr<detail::TweenCore> t = _tweens[i];  // held: a callback may kill everything
        if (t->parent || t->Stopped() || !t->playing) continue;
        if (!t->completed)
            t->Goto(t->position + (t->ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime), true);
        // Only top-level tweens are killed on completion; nested ones stay usable, so a looping
        // sequence can play them again.
        if (t->completed) t->killed = true;
    }
    std::erase_if(_tweens, Gone);
}

int TweenSystem::Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete) {
    // Matches are gathered first, because completing a tween runs callbacks that may change the
    // list being walked.
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    for (auto& top : _tweens) {
        if (Gone(top)) continue;
        Visit(*top, [&](detail::TweenCore& t) {
            if (!t.killed && match(t)) found.push_back(t.shared_from_this());
        });
    }
    for (auto& t : found)
        t->Kill(complete);
    return int(found.size());
}

bool TweenSystem::Any(const std::function<bool(const detail::TweenCore&)>& match) const {
    bool any = false;
    for (auto& top : _tweens) {
        if (Gone(top)) continue;
        Visit(*top, [&](detail::TweenCore& t) { any = any || (t.Active() && match(t)); });
    }
    return any;
}

int TweenSystem::Count() const {
    return int(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !Gone(t) && t->Active(); }));
}

}  // namespace engine
