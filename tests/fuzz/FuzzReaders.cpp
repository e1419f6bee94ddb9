/*
 * Feeds one input, taken as a whole file's text, to the engine's and the game's readers and
 * discards what they make of it; what counts is that the call returns. Scene, template, record,
 * catalogue and motion inputs go through Parse, which also holds the quick JSON reader against the
 * general one. Profile keys get the raw text, while preferences, ad settings and input scripts are
 * first put as files in the current world's data folder. Readers() ties each function to the name
 * by which FindReader and the regression test know it.
 */
#include "tests/fuzz/FuzzReaders.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/content/JsonParser.h"
#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/AdsSettings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/core/Levels.h"
#include "game/core/MiniGame.h"
#include "game/core/Profile.h"
#include "game/core/Utils.h"
#include "game/core/data/Buildings.h"
#include "game/core/data/Characters.h"
#include "game/core/data/Couples.h"
#include "game/core/data/Cupidon.h"
#include "game/core/data/Localization.h"
#include "game/core/data/MiniGame.h"
#include "game/core/data/Settings.h"
#include "game/level/ScriptableAnimationData.h"
#include "game/ui/TweenerData.h"
#include "tests/engine/JsonTestSupport.h"

namespace fuzz {

namespace {

using engine::Json;

// The quick reader answers only as the general parser would: whatever it reads, the general parser reads
// to the same tree. A difference stops the run, so the fuzzer keeps the input.
void CheckQuickReader(std::string_view input) {
    Json quick;
    // A refusal by the quick reader is no difference: only a tree it did produce is compared.
    if (!engine::json::ParseQuickly(input, quick)) return;
    // This text stands when Json::parse throws, since SameJson is then never entered to report a
    // place.
    std::string where = "the general parser refuses it";
    try {
        if (jsontest::SameJson(quick, Json::parse(input), where)) return;
    } catch (const Json::exception&) {
    }
    std::fprintf(stderr, "quick JSON reader differs: %s\n", where.c_str());
    std::abort();
}

// The input parsed as a content file is (generated files' marker dropped), or false when it is refused there.
bool Parse(std::string_view input, Json& doc) {
    // Comes before the real parse, so inputs that the content parser then refuses are compared
    // too.
    CheckQuickReader(input);
    std::string reason;
    if (!engine::json::Parse(input, doc, reason)) return false;
    engine::DropGeneratedByMarker(doc);
    return true;
}

void ReadScene(std::string_view input) {
    Json doc;
    if (!Parse(input, doc)) return;
    engine::ReadContext ctx("Scenes/Fuzz.json");
    engine::DetachedObjects objects;
    engine::ReadGuarded(ctx, [&] { return engine::BuildSceneObjects(doc, ctx, objects); });
}

// The template takes over the document, so doc is null after the move. The objects are declared
// after the template and are therefore destroyed before it.
void ReadTemplate(std::string_view input) {
    auto doc = std::make_unique<Json>();
    if (!Parse(input, *doc)) return;
    engine::Template tmpl("Game/Fuzz", "Resources/Game/Fuzz.json", std::move(doc));
    engine::DetachedObjects objects;
    std::string error;
    tmpl.Build(objects, error);
}

// Each type gets its own record and context, so nothing from a failed read carries over to the
// next type.
template <class T>
void ReadRecord(const Json& doc) {
    T record;
    engine::ReadContext ctx("Resources/Data/Fuzz.json");
    engine::ReadGuarded(ctx, [&] { return engine::ReadValue(doc, record, ctx); });
}

// One document is read as all seven types, so an input shaped for one record is also a wrongly
// shaped input for the others.
void ReadRecords(std::string_view input) {
    Json doc;
    if (!Parse(input, doc)) return;
    ReadRecord<game::data::Settings>(doc);
    ReadRecord<game::data::Characters>(doc);
    ReadRecord<game::data::Couples>(doc);
    ReadRecord<game::data::Cupidon>(doc);
    ReadRecord<game::data::Buildings>(doc);
    ReadRecord<game::data::MiniGame>(doc);
    ReadRecord<game::data::Localization>(doc);
}

void ReadCatalogue(std::string_view input) {
    Json doc;
    if (!Parse(input, doc)) return;
    game::Levels levels;
    engine::ReadContext ctx("Resources/Data/Levels.json");
    // The queries below run only on a catalogue the reader accepted.
    if (!engine::ReadGuarded(ctx, [&] { return engine::ReadValue(doc, levels, ctx); })) return;
    levels.TotalCount();
    // A stage may have no levels, and front() on an empty list is undefined, so such a stage asks
    // for an empty id instead.
    for (const auto& stage : levels.Stages())
        levels.HasScene(stage.Levels.empty() ? "" : stage.Levels.front().Id);
}

void ReadMotion(std::string_view input) {
    Json doc;
    if (!Parse(input, doc)) return;
    engine::ReadContext tweener("Resources/Data/Motion/Fuzz.json");
    game::TweenerData::FromFile(doc, tweener);
    engine::ReadContext animation("Resources/Data/Motion/Fuzz.json");
    game::ScriptableAnimationData data;
    engine::ReadGuarded(animation,
                        [&] { return game::ScriptableAnimationData::FromFile(doc, data, animation); });
}

// The value is initialised with braces, so an int or bool is defined even if FromJson leaves it
// alone. ToJson runs whether or not the text was accepted.
template <class T>
void ReadKey(const std::string& text) {
    T value{};
    std::string error;
    game::Utils::FromJson(text, value, error, "Saves/Fuzz");
    game::Utils::ToJson(value);
}

// A saved value read as each type a profile key stores.
void ReadProfileKey(std::string_view input) {
    std::string text(input);
    ReadKey<int>(text);
    ReadKey<bool>(text);
    ReadKey<std::string>(text);
    ReadKey<game::StringList>(text);
    ReadKey<game::KidList>(text);
    ReadKey<game::DtoLevelState>(text);
    ReadKey<game::AdsCounts>(text);
    ReadKey<game::GamePhase>(text);
    ReadKey<game::MiniGame>(text);
}

// The file readers read their file from the data folder, as the game does.
std::string PutFile(const char* name, std::string_view input) {
    std::string path = engine::DataFolder() + "/" + name;
    engine::AtomicFile::Write(path, input);
    return path;
}

void ReadPrefs(std::string_view input) {
    // Written before Prefs is made, so the input is in place whether the file is read at
    // construction or at the first GetInt.
    PutFile("prefs.json", input);
    engine::Prefs prefs(engine::World::Get());
    prefs.GetInt("counter");
    prefs.Save();
}

void ReadAds(std::string_view input) {
    engine::AdsSettings settings;
    std::string error;
    engine::ReadAdsSettings(PutFile("ads.json", input), settings, error);
}

void ReadScript(std::string_view input) {
    std::vector<engine::InputAction> actions;
    // An accepted script is written out again, under another name so that the input file stays as
    // it was.
    std::string error;
    if (engine::ReadInputScript(PutFile("script.json", input), actions, error))
        engine::WriteInputScript(engine::DataFolder() + "/recorded.json", actions, error);
}

}  // namespace

const std::vector<Reader>& Readers() {
    // Built once, on the first call, and kept to the program's end, so pointers from FindReader
    // stay valid. The names are also folder names under tests/fixtures/fuzz: after a rename here
    // the regression test passes over the old folder without an error.
    static const std::vector<Reader> readers = {
        {"Scene", ReadScene},         {"Template", ReadTemplate}, {"Records", ReadRecords},
        {"Catalogue", ReadCatalogue}, {"Motion", ReadMotion},     {"ProfileKey", ReadProfileKey},
        {"Prefs", ReadPrefs},         {"AdsSettings", ReadAds},   {"Script", ReadScript},
    };
    return readers;
}

// The match is exact, case included; an unknown name gives null.
const Reader* FindReader(std::string_view name) {
    for (const auto& r : Readers())
        if (name == r.name) return &r;
    return nullptr;
}

}  // namespace fuzz
