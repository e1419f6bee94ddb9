#pragma once

namespace engine {

// Whether what the game saves outlasts the run. Always so for a program on a disk; in a browser, false
// when the browser refused its storage (a private window): the game then plays on with saves that last
// only while the page is open, and can tell the player so.
bool SavesOutlastThePage();

}  // namespace engine
