/*
 * Loads the next scene as soon as the component starts, taking its name from a reflected field.
 */
#include "game/core/InitializeInitial.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(InitializeInitial);

void InitializeInitial::Start() {
    engine::Log::Info("Init Android");
    engine::World::Get().LoadScene(_androidScene);
}

}  // namespace game
