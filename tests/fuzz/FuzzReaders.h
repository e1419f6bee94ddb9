#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Every reader of outside input, as the fuzz targets and their regression test feed it: each takes one
// input as a whole file's text and must return without a crash, a hang or a sanitizer report, whatever
// the text. A world must be current (its data folder is where the file readers put their file). Their
// seeds, the real files of each kind, are listed in scripts/fuzz.sh.
struct Reader {
    const char* name;
    void (*read)(std::string_view input);
};

const std::vector<Reader>& Readers();
const Reader* FindReader(std::string_view name);

}  // namespace fuzz
