#include "game/level/SurfaceReceiver.h"

#include "game/services/AudioManager.h"

namespace game {

void SurfaceReceiver::Hit(Arrow&) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(_sound);
}

}  // namespace game
