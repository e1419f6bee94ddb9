#include "engine/ui/Mask.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Mask);

}  // namespace engine
