#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "game/core/data/Data.h"

namespace game {

// One puzzle level: its scene (Id), its unique catalogue number and where it sits in stage and group.
struct Level {
    enum class LevelType { Tutorial = 0, Usual = 1 };

    std::string Id;
    int Number = 0;
    int Stage = 0;
    int Group = 0;
    int Style = 0;
    int Arrows = 0;
    LevelType Type = LevelType::Usual;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Id", &Level::Id)
            .Field("Number", &Level::Number)
            .Field("Stage", &Level::Stage)
            .Field("Group", &Level::Group)
            .Field("Style", &Level::Style)
            .Field("Arrows", &Level::Arrows)
            .Field("Type", &Level::Type);
    }
};

// The levels of one stage in play order; Number is also the stage's position in the catalogue.
struct Stage {
    int Number = 0;
    std::vector<Level> Levels;

    bool HasLevel(const std::string& a) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Number", &Stage::Number).Field("Levels", &Stage::Levels);
    }
};

// The level catalogue record ("Data/Levels"): stages in play order.
class Levels : public data::Data {
public:
    static constexpr const char* ClassName = "Levels";

    const std::vector<Stage>& Stages() const { return _stages; }
    bool HasScene(const std::string& s) const;
    // Levels over all stages.
    int TotalCount() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_stages", &Levels::_stages);
    }

private:
    std::vector<Stage> _stages;
};

}  // namespace game

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::Level::LevelType, "Tutorial", "Usual");
