/*
 * Registers the vertical layout group; the class itself lives entirely in its header.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace engine
