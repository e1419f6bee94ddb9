#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;

// dynamic_cast from a component to T, remembered per most-derived type. Within one most-derived type the
// T part always sits at the same distance from the Component part, so after the first cast of each type
// the answer is one table lookup; a failed dynamic_cast (most lookups by type fail) costs a walk of the
// class tree with a string compare at every step.
// (C is Component; a parameter of its own keeps typeid(*c) for the call, where Component is complete.)
// In front of the table sit a few recent answers, picked by the type's address: a frame's walks over the
// interface and the scene ask the same few types again and again.
template <class T, class C = Component>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    struct Recent {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static Recent recent[16];
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (slot.type != type) {
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            T* t = dynamic_cast<T*>(c);
            std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
            it = offsets.emplace(type, offset).first;
        }
        slot = {type, it->second};
    }
    if (slot.offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

}  // namespace engine
