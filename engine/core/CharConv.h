#pragma once

#include <charconv>
#include <type_traits>

namespace engine {

// std::to_chars and std::from_chars for numbers of any kind. An older libc++ (the browser build's) has
// them for integers only; its floating-point forms are made here from the C library, with the same
// grammar and the same shortest round-trip text.
std::to_chars_result PortableToChars(char* first, char* last, double value);
std::to_chars_result PortableToChars(char* first, char* last, float value);
std::from_chars_result PortableFromChars(const char* first, const char* last, double& value);
std::from_chars_result PortableFromChars(const char* first, const char* last, float& value);

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#ifdef _LIBCPP_VERSION
    if constexpr (std::is_floating_point_v<T>)
        return PortableToChars(first, last, value);
    else
#endif
        return std::to_chars(first, last, value);
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#ifdef _LIBCPP_VERSION
    if constexpr (std::is_floating_point_v<T>)
        return PortableFromChars(first, last, value);
    else
#endif
        return std::from_chars(first, last, value);
}

}  // namespace engine
