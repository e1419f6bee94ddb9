#pragma once

#include <string_view>

#include "engine/content/Reflection.h"

namespace engine::json {

// A quick reader of well-formed JSON text, for the content files a load parses (about three times the speed
// of the general parser on them). It builds the same values: integers as unsigned when not negative, a
// repeated member keeping its first place and its last value. It declines (false, out unspecified) whatever
// it does not take exactly as the general parser would: any malformed text, a "\u" escape, a number the
// general parser may round or refuse, text nested deeper than kMaxDepth. The caller then parses the text
// the general way, which also words the error.
bool ParseQuickly(std::string_view text, Json& out);

}  // namespace engine::json
