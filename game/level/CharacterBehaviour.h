#pragma once

#include "engine/core/Component.h"

namespace game {

// The base of behaviours added beside a level character to change how it plays.
class CharacterBehaviour : public engine::Component {};

}  // namespace game
