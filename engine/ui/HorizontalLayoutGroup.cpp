/*
 * Registers the component; its layout work is all inherited from the base class.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace engine
