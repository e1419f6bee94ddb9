#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

class Profile;

// The saved state of the dating story (profile key MiniGame): the choices made so far, the characters the
// levels left alone or paired, and which of the three mini games comes next.
class MiniGame {
public:
    // Where a character sits on each vehicle: a seat height and a drawing layer.
    struct CharacterVehicleOffset {
        struct Vehicle {
            std::string Id;
            engine::Vector3 Offset;  // only y is used
            int Layer = 9;
        };
        std::string Id;
        std::vector<Vehicle> Vehicles;
    };
    static const std::vector<CharacterVehicleOffset> Offsets;

    std::string Character;
    std::string Skin;
    std::string Vehicle;
    std::string PartnerCard;
    std::string Present;
    std::string Background;
    std::vector<std::string> CharactersNoLove;  // at most 3
    std::vector<std::string> CharactersInLove;  // at most 6
    int Stage = 0;
    bool IsNotificated = false;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Character", &MiniGame::Character)
            .Field("Skin", &MiniGame::Skin)
            .Field("Vehicle", &MiniGame::Vehicle)
            .Field("PartnerCard", &MiniGame::PartnerCard)
            .Field("Present", &MiniGame::Present)
            .Field("Background", &MiniGame::Background)
            .Field("CharactersNoLove", &MiniGame::CharactersNoLove)
            .Field("CharactersInLove", &MiniGame::CharactersInLove)
            .Field("Stage", &MiniGame::Stage)
            .Field("IsNotificated", &MiniGame::IsNotificated);
    }

    // The stored state, or a new one.
    static MiniGame Load(Profile& profile);
    // Stores this state and flushes the profile.
    void Save(Profile& profile) const;
    static void Clear(Profile& profile);
    static bool IsCanStart(Profile& profile);

    // Append the id, first dropping random ids so the list stays within its limit.
    void AddCharacterNoLove(const std::string& id);
    void AddCharacterInLove(const std::string& id);

    static const CharacterVehicleOffset* GetCharacterVehicleOffset(const std::string& id);
};

}  // namespace game
