#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Detaches its handler when destroyed or reset. Keep it as a member next to the handler's owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : _cancel(std::exchange(o._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _cancel = std::exchange(o._cancel, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset() {
        if (auto c = std::exchange(_cancel, nullptr)) c();
    }
    bool Active() const { return bool(_cancel); }

private:
    std::function<void()> _cancel;
};

// A multicast event. Handlers may subscribe or unsubscribe (themselves or others) while it is raised:
// a handler removed during dispatch is not called afterwards, one added is called from the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto id = ++_state->nextId;
        _state->slots.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    void Invoke(Args... args) const {
        auto state = _state;  // survives a handler destroying the event's owner
        auto snapshot = state->slots;
        for (auto& slot : snapshot) {
            if (!state->Has(slot.id)) continue;
            (*slot.handler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    size_t Count() const { return _state->slots.size(); }
    void Clear() { _state->slots.clear(); }

private:
    struct Slot {
        unsigned long id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Slot> slots;
        unsigned long nextId = 0;
        void Remove(unsigned long id) {
            std::erase_if(slots, [id](const Slot& s) { return s.id == id; });
        }
        bool Has(unsigned long id) const {
            for (auto& s : slots)
                if (s.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine
