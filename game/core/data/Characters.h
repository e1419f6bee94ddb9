/*
 * Describes the characters and their outfits as records filled from content. Characters owns a
 * list of Character, and each Character owns its eyes and skins, so a pointer from a lookup
 * reaches the rest through const accessors. Each Reflect names the members for whatever builder
 * visits it, which lets one list of names serve different builders. The three classes have no
 * setters, so their values arrive through that route.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "game/core/data/Data.h"

namespace game::data {

// Every kind of character, in the order the content numbers them.
enum class CharacterType {
    // Values follow from position, Eur being 0, and WriteValue stores enumerations as integers.
    // Inserting or reordering a kind would therefore change the meaning of stored numbers; a new
    // one belongs at the end, with its name added to the list at the bottom and the count raised.
    Eur,
    Afr,
    Ork,
    Dog,
    Cat,
    Horse,
    Sheep,
    Cow,
    Chicken,
    Lion,
    Goat,
    Pig,
    AmongUs,
    Ankha,
    Spider,
    Toucan,
    Alien,
    AlienGray,
    Bat,
    Gorilla,
    It,
    Terminator,
    FNFGirlfriend,
    JasonVoorhees,
    Skeleton,
    Vampire,
    Witch,
    Wolf,
    HuggyWuggy,
    Hulk,
    Superman,
    Tiger,
    Bear,
    Raccon,
    Monkey,
    Fennec,
    Cyclops,
    Stickman1,
    Stickman2,
    Stickman3,
    Dolphin,
    Mooshroom,
    CartoonDog,
    Octopus,
    Shark,
    Zebra,
    Sirenhead,
    Bendy,
    DollSquidGame,
    HarleyQueen,
    SpongeBob,
    Steve,
    Alex,
    EnderPortalBlock,
    Zombie,
    Devil,
    Succube,
    Snake,
    Cerberus,
};
// One past the last value: Cerberus is 58, so valid kinds run from 0 to 58.
constexpr int CharacterTypeCount = 59;

enum class SexType { Male = 0, Female = 1, Hermaphrodite = 2 };

// An outfit of one character kind: object templates attached to the model's parts.
class CharacterSkin : public Data {
public:
    enum class CategoryType { Usual = 0, Merry = 1 };
    enum class CostType { Free = 0, Ads = 1 };

    // Type here is a plain int that picks a part of the model, unlike the skin's own Type(), which
    // is the CharacterType the whole outfit belongs to.
    struct Part {
        int Type = 0;     // the model part it dresses
        std::string Obj;  // template path
        bool HideOriginal = false;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Type", &Part::Type).Field("Obj", &Part::Obj).Field("HideOriginal", &Part::HideOriginal);
        }
    };

    CharacterType Type() const { return _type; }
    const std::vector<Part>& Parts() const { return _parts; }
    const std::string& Icon() const { return _icon; }
    CategoryType Category() const { return _catergory; }
    CostType Cost() const { return _cost; }

    template <class B>
    static void Reflect(B& b) {
        // _id is inherited, so its member pointer belongs to a base class; a builder has to accept
        // members of bases, as JsonWriteBuilder does. The strings are the JSON keys, so the
        // spelling _catergory has to match existing content.
        b.Field("_id", &CharacterSkin::_id)
            .Field("_type", &CharacterSkin::_type)
            .Field("_parts", &CharacterSkin::_parts)
            .Field("_icon", &CharacterSkin::_icon)
            .Field("_catergory", &CharacterSkin::_catergory)
            .Field("_cost", &CharacterSkin::_cost);
    }

private:
    CharacterType _type = CharacterType::Eur;
    std::vector<Part> _parts;
    std::string _icon;
    CategoryType _catergory = CategoryType::Usual;
    CostType _cost = CostType::Free;
};

// One kind and sex of character: its eyes, model template and outfits.
class Character : public Data {
public:
    using CharacterType = data::CharacterType;
    using SexType = data::SexType;
    enum class CharacterEyeType { Usual = 0, Love = 1, Wonder = 2, Dead = 3 };

    // The nested record has its own Reflect so that _eyes can be written as an array of objects.
    struct Eye {
        int Count = 0;
        CharacterEyeType Type = CharacterEyeType::Usual;
        std::string Prefab;  // template path

        template <class B>
        static void Reflect(B& b) {
            b.Field("Count", &Eye::Count).Field("Type", &Eye::Type).Field("Prefab", &Eye::Prefab);
        }
    };

    const std::vector<Eye>& Eyes() const { return _eyes; }
    CharacterType Type() const { return _type; }
    SexType Sex() const { return _sex; }
    const std::string& Model3D() const { return _model3D; }
    const std::vector<CharacterSkin>& Skins() const { return _skins; }
    // Only a hermaphrodite can be an ad character (pairing it needs a rewarded ad).
    bool IsADSCharacter() const { return _sex == SexType::Hermaphrodite && _isADSCharacter; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_id", &Character::_id)
            .Field("_eyes", &Character::_eyes)
            .Field("_type", &Character::_type)
            .Field("_sex", &Character::_sex)
            .Field("_model3D", &Character::_model3D)
            .Field("_skins", &Character::_skins)
            .Field("_isADSCharacter", &Character::_isADSCharacter);
    }

private:
    std::vector<Eye> _eyes;
    CharacterType _type = CharacterType::Eur;
    SexType _sex = SexType::Male;
    std::string _model3D;
    std::vector<CharacterSkin> _skins;
    // The raw flag from content: set on a Male or Female record, it has no effect on
    // IsADSCharacter.
    bool _isADSCharacter = false;
};

// The catalogue of characters.
class Characters : public Data {
public:
    static constexpr const char* ClassName = "Characters";

    const std::vector<Character>& CharactersList() const { return _characters; }
    // Null when no record has both; with duplicates, the first in the list wins.
    const Character* GetCharacter(CharacterType type, SexType sex) const;
    const Character* GetCharacter(const std::string& id) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_characters", &Characters::_characters);
    }

private:
    // Lookups by type and sex return pointers into this vector, so they last only as long as it is
    // neither changed nor destroyed.
    std::vector<Character> _characters;
};

}  // namespace game::data

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::data::CharacterType, "Eur", "Afr", "Ork", "Dog", "Cat", "Horse", "Sheep", "Cow",
                  "Chicken", "Lion", "Goat", "Pig", "AmongUs", "Ankha", "Spider", "Toucan", "Alien",
                  "AlienGray", "Bat", "Gorilla", "It", "Terminator", "FNFGirlfriend", "JasonVoorhees",
                  "Skeleton", "Vampire", "Witch", "Wolf", "HuggyWuggy", "Hulk", "Superman", "Tiger", "Bear",
                  "Raccon", "Monkey", "Fennec", "Cyclops", "Stickman1", "Stickman2", "Stickman3", "Dolphin",
                  "Mooshroom", "CartoonDog", "Octopus", "Shark", "Zebra", "Sirenhead", "Bendy",
                  "DollSquidGame", "HarleyQueen", "SpongeBob", "Steve", "Alex", "EnderPortalBlock", "Zombie",
                  "Devil", "Succube", "Snake", "Cerberus");
// The names stand in the order of the values: Female comes second because it is 1.
ENGINE_ENUM_NAMES(game::data::SexType, "Male", "Female", "Hermaphrodite");
ENGINE_ENUM_NAMES(game::data::CharacterSkin::CategoryType, "Usual", "Merry");
ENGINE_ENUM_NAMES(game::data::CharacterSkin::CostType, "Free", "Ads");
ENGINE_ENUM_NAMES(game::data::Character::CharacterEyeType, "Usual", "Love", "Wonder", "Dead");
