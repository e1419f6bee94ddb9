#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Shared liveness cell: every Ref to an object holds it, and it turns false when the object dies.
struct ObjectHandle {
    bool alive = true;
};

// Base of game objects and components: gives them identity and the liveness cell Refs watch.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _handle->alive; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return _handle; }
    unsigned long InstanceId() const { return _id; }

protected:
    Object();
    void MarkDead() { _handle->alive = false; }

private:
    std::shared_ptr<ObjectHandle> _handle;
    unsigned long _id;
};

// A weak reference to an object, a component or an interface a component implements.
// It reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT
    Ref(T* target) { Reset(target); }  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.Get());
    }

    T* Get() const { return _handle && _handle->alive ? _ptr : nullptr; }
    // Reaching through a Ref whose target has died is a bug (test the Ref first); debug builds stop there.
    T* operator->() const {
        assert(!Dead() && "a Ref to a destroyed object dereferenced");
        return Get();
    }
    T& operator*() const {
        assert(!Dead() && "a Ref to a destroyed object dereferenced");
        return *Get();
    }
    bool Dead() const { return _handle && !_handle->alive; }
    explicit operator bool() const { return Get() != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset(T* target = nullptr) {
        _ptr = target;
        _handle.reset();
        if (!target) return;
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, T>)
            obj = target;
        else
            obj = dynamic_cast<const Object*>(target);
        if (obj)
            _handle = obj->Handle();
        else
            _ptr = nullptr;
    }

private:
    std::shared_ptr<ObjectHandle> _handle;
    T* _ptr = nullptr;
};

}  // namespace engine
