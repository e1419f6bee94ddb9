/*
 * Describes the content of the dating mini games as plain records that Reflect maps to named
 * content fields. MiniGame gathers them in lists and is the one record here that DataBase caches.
 * Most lists are ready once the file is read, but the characters arrive as ids and become full
 * records only in Init. The Has calls look an Id up in the matching list, so for characters they
 * depend on Init too.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/data/Characters.h"

namespace game::data {

// A place for the date: its picture and chooser icon.
class CharacterMiniGameBackground : public Data {
public:
    // Content may hold the bare numbers, so existing values must keep theirs: 0 is Free and 1 is
    // Ads. A new value also needs its name in the table at the end of the file.
    enum class CostType { Free = 0, Ads = 1 };

    const std::string& Picture() const { return _picture; }
    const std::string& Icon() const { return _icon; }
    CostType Cost() const { return _cost; }

    template <class B>
    static void Reflect(B& b) {
        // Entries of a list carry their own _id in the content, because DataBase::Add sets _id
        // only on the record it caches.
        b.Field("_id", &CharacterMiniGameBackground::_id)
            .Field("_picture", &CharacterMiniGameBackground::_picture)
            .Field("_icon", &CharacterMiniGameBackground::_icon)
            .Field("_cost", &CharacterMiniGameBackground::_cost);
    }

private:
    std::string _picture;
    std::string _icon;
    CostType _cost = CostType::Free;
};

// A present for the partner.
class CharacterMiniGamePresent : public Data {
public:
    // A distinct type from the background's CostType although the values match, so the two cannot
    // be compared or assigned without a cast.
    enum class CostType { Free = 0, Ads = 1 };

    const std::string& Icon() const { return _icon; }
    const std::string& Model() const { return _model; }
    CostType Cost() const { return _cost; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_id", &CharacterMiniGamePresent::_id)
            .Field("_icon", &CharacterMiniGamePresent::_icon)
            .Field("_model", &CharacterMiniGamePresent::_model)
            .Field("_cost", &CharacterMiniGamePresent::_cost);
    }

private:
    std::string _icon;
    std::string _model;
    CostType _cost = CostType::Free;
};

// A vehicle the character rides to the date.
class CharacterMiniGameVehicle : public Data {
public:
    // Has no gold price, unlike CupidonSkinBase::CostType, where 2 is Gold.
    enum class CostType { Free = 0, Ads = 1 };

    const std::string& Model() const { return _model; }
    const std::string& Icon() const { return _icon; }
    CostType Cost() const { return _cost; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_id", &CharacterMiniGameVehicle::_id)
            .Field("_model", &CharacterMiniGameVehicle::_model)
            .Field("_icon", &CharacterMiniGameVehicle::_icon)
            .Field("_cost", &CharacterMiniGameVehicle::_cost);
    }

private:
    std::string _model;
    std::string _icon;
    CostType _cost = CostType::Free;
};

// The questions a partner asks on the date.
class CharacterMiniGameQuestion : public Data {
public:
    struct QuestionAnswer {
        std::string Text;
        std::string Icon;
        // Nothing here limits how many variants of one question are marked right, or demands that
        // one is.
        bool IsRight = false;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Text", &QuestionAnswer::Text)
                .Field("Icon", &QuestionAnswer::Icon)
                .Field("IsRight", &QuestionAnswer::IsRight);
        }
    };
    struct Question {
        std::string Text;
        std::string Icon1;
        std::string Icon2;
        // Read from content on its own; it is not worked out from the IsRight flags of the
        // variants.
        bool IsOk = false;
        // Held by value, so copying a question copies its answers. The list may be empty, so check
        // before indexing it.
        std::vector<QuestionAnswer> Variants;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Text", &Question::Text)
                .Field("Icon1", &Question::Icon1)
                .Field("Icon2", &Question::Icon2)
                .Field("IsOk", &Question::IsOk)
                .Field("Variants", &Question::Variants);
        }
    };

    const std::vector<Question>& Questions() const { return _questions; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_id", &CharacterMiniGameQuestion::_id)
            .Field("_questions", &CharacterMiniGameQuestion::_questions);
    }

private:
    std::vector<Question> _questions;
};

// A partner's profile card for the matching game.
class CharacterMiniGameCard : public Data {
public:
    // The card's own question set, stored inside the card. It is separate from the sets in
    // MiniGame::Questions, and HasQuestions does not search it.
    const CharacterMiniGameQuestion& Questions() const { return _qustions; }
    CharacterType Type() const { return _type; }
    SexType Sex() const { return _sex; }
    const std::string& Picture() const { return _picture; }
    const std::string& Title1() const { return _title1; }
    const std::string& Title2() const { return _title2; }
    // Kept as text, so ages must be parsed before they are compared: as strings, "9" sorts after
    // "10".
    const std::string& Age() const { return _age; }

    template <class B>
    static void Reflect(B& b) {
        // The strings are the field names used in the content, so changing one, "_qustions"
        // included, means changing the card data with it.
        b.Field("_id", &CharacterMiniGameCard::_id)
            .Field("_qustions", &CharacterMiniGameCard::_qustions)
            .Field("_type", &CharacterMiniGameCard::_type)
            .Field("_sex", &CharacterMiniGameCard::_sex)
            .Field("_picture", &CharacterMiniGameCard::_picture)
            .Field("_title1", &CharacterMiniGameCard::_title1)
            .Field("_title2", &CharacterMiniGameCard::_title2)
            .Field("_age", &CharacterMiniGameCard::_age);
    }

private:
    CharacterMiniGameQuestion _qustions;
    CharacterType _type = CharacterType::Eur;
    SexType _sex = SexType::Male;
    std::string _picture;
    std::string _title1;
    std::string _title2;
    std::string _age;
};

// The content of the dating mini games. Its characters are named by Id in the file and taken from the
// Characters record when loaded, so each character is authored once.
class MiniGame : public Data {
public:
    // Serves DataBase as both the cache key and the file name, so this record loads from
    // "Data/MiniGame".
    static constexpr const char* ClassName = "MiniGame";

    // Runs from DataBase::Add, after the fields are read. It clears the resolved characters first,
    // so a second call rebuilds the list instead of doubling it.
    void Init(DataBase& db) override;

    const std::vector<CharacterMiniGameVehicle>& Vehicles() const { return _vehicles; }
    const std::vector<CharacterMiniGamePresent>& Presents() const { return _presents; }
    // Gives the resolved records, not the ids from the file, and can be shorter than the id list:
    // ids A, B and C with B unknown give A and C. The reference lasts only while this record stays
    // in the DataBase.
    const std::vector<Character>& Characters() const { return _characterRecords; }
    const std::vector<CharacterMiniGameCard>& Cards() const { return _cards; }
    const std::vector<CharacterMiniGameQuestion>& Questions() const { return _questions; }
    const std::vector<CharacterMiniGameBackground>& Backgrounds() const { return _backgrounds; }

    // The pointer from FindById turns into the answer: null is false, a found record is true, and
    // an empty list gives false.
    bool HasBackground(const std::string& a) const { return FindById(_backgrounds, a); }
    bool HasPresent(const std::string& a) const { return FindById(_presents, a); }
    // Searches the resolved records, so it is false for every id before Init and, afterwards, for
    // an id that the Characters record lacks.
    bool HasCharacter(const std::string& a) const { return FindById(_characterRecords, a); }
    bool HasCard(const std::string& a) const { return FindById(_cards, a); }
    bool HasQuestions(const std::string& a) const { return FindById(_questions, a); }
    bool HasVehicle(const std::string& a) const { return FindById(_vehicles, a); }

    template <class B>
    static void Reflect(B& b) {
        // _characterRecords is left out on purpose of loading: content holds only the ids, and
        // Init derives the records from them.
        b.Field("_vehicles", &MiniGame::_vehicles)
            .Field("_presents", &MiniGame::_presents)
            .Field("_characters", &MiniGame::_characters)
            .Field("_cards", &MiniGame::_cards)
            .Field("_questions", &MiniGame::_questions)
            .Field("_backgrounds", &MiniGame::_backgrounds);
    }

private:
    std::vector<CharacterMiniGameVehicle> _vehicles;
    std::vector<CharacterMiniGamePresent> _presents;
    std::vector<std::string> _characters;  // Ids in the Characters record
    std::vector<CharacterMiniGameCard> _cards;
    std::vector<CharacterMiniGameQuestion> _questions;
    std::vector<CharacterMiniGameBackground> _backgrounds;
    // Copies made by Init; a later change to the Characters record does not show here until Init
    // runs again.
    std::vector<Character> _characterRecords;
};

}  // namespace game::data

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::data::CharacterMiniGameBackground::CostType, "Free", "Ads");
// Names stand in numeric order, "Free" for 0 and "Ads" for 1, and must stay in step with the enum.
ENGINE_ENUM_NAMES(game::data::CharacterMiniGamePresent::CostType, "Free", "Ads");
ENGINE_ENUM_NAMES(game::data::CharacterMiniGameVehicle::CostType, "Free", "Ads");
