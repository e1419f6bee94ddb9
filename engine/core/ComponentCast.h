#pragma once

#include <cstddef>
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
template <class T, class C = Component>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

}  // namespace engine
