#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Lives in the start scene "Initialize": reports a level abandoned in the last run, then lets the scene
// manager choose the first real scene.
class Initialize : public engine::Component {
public:
    ENGINE_COMPONENT(Initialize)

protected:
    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace game
