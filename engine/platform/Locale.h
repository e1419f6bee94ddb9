#pragma once

#include <string>

namespace engine {

// The language the system asks for, as a locale name ("zh_CN", "ru", "en_US"): the platform's first
// preferred locale, else the LC_ALL, LC_MESSAGES or LANG variable; empty when none says.
std::string SystemLocale();

}  // namespace engine
