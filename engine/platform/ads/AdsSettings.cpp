/*
 * Reads the ad settings file and applies the mode words of the command line. ReadAdsSettings looks
 * up each key of the JSON object in a table of readers; a reader checks the value and stores it,
 * or returns what was wrong. All readers write to a working copy that replaces the caller's
 * settings only after the last key succeeds. ApplyAdsMode changes the settings in place, so it has
 * to run after the file is read if the flag is to win.
 */
#include "engine/platform/ads/AdsSettings.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// Each reader stores a value or returns what was wrong with it.
using Reader = std::function<std::string(const Json&, AdsSettings&)>;

// Both limits are allowed. The test runs on the double, before narrowing to float, and is written
// as a negated 'inside' so that a value that compares false with everything is refused too.
Reader Number(float AdsSettings::*field, float min, float max) {
    return [=](const Json& j, AdsSettings& s) -> std::string {
        if (!j.is_number() || !(j.get<double>() >= min && j.get<double>() <= max))
            return Str("expected a number from ", min, " to ", max);
        s.*field = j.get<float>();
        return {};
    };
}

// A [min, max] pair of seconds, or one number for both.
Reader Range(float AdsSettings::*low, float AdsSettings::*high) {
    return [=](const Json& j, AdsSettings& s) -> std::string {
        // A day bounds every wait; beyond it a number would not even fit a float.
        auto seconds = [](const Json& n) { return n.is_number() && std::fabs(n.get<double>()) <= 86400.0; };
        // [2, 5] sets 2 and 5, and a plain 2 sets both ends to 2. A list of any other length is
        // neither a pair nor a number, so it is refused.
        bool pair = j.is_array() && j.size() == 2 && seconds(j[0]) && seconds(j[1]);
        if (!pair && !seconds(j)) return "expected [min, max] or a number of seconds (at most a day)";
        float a = pair ? j[0].get<float>() : j.get<float>();
        float b = pair ? j[1].get<float>() : a;
        // The magnitude test above lets -1 through; this line refuses it, along with a reversed
        // pair such as [5, 2].
        if (a < 0.f || b < a) return "expected 0 <= min <= max";
        s.*low = a;
        s.*high = b;
        return {};
    };
}

// An empty string is accepted here, unlike in the readers for command-line paths.
Reader Text(std::string AdsSettings::*field) {
    return [=](const Json& j, AdsSettings& s) -> std::string {
        if (!j.is_string()) return "expected a string";
        s.*field = j.get<std::string>();
        return {};
    };
}

// Maps a word to an enum value. The words passed over are collected on the way, so when none
// matches the message already lists them all, as in 'expected one of modal, instant'.
template <class E>
Reader Choice(E AdsSettings::*field, std::vector<std::pair<const char*, E>> words) {
    return [=](const Json& j, AdsSettings& s) -> std::string {
        std::string known;
        for (const auto& [word, value] : words) {
            if (j.is_string() && j.get<std::string>() == word) {
                s.*field = value;
                return {};
            }
            known += (known.empty() ? "" : ", ") + std::string(word);
        }
        return "expected one of " + known;
    };
}

// Replaces the script of each format that is named and leaves the other alone; an empty list
// clears one. A bad word in the second list can come after the first is stored, which does no harm
// because ReadAdsSettings then drops its working copy.
std::string ReadScript(const Json& j, AdsSettings& s) {
    if (!j.is_object()) return R"(expected {"interstitial": [...], "rewarded": [...]})";
    for (const auto& [key, list] : j.items()) {
        AdFormat format = AdFormat::Interstitial;
        if (key == "rewarded")
            format = AdFormat::Rewarded;
        else if (key != "interstitial")
            return "unknown ad format \"" + key + "\"";
        if (!list.is_array()) return key + ": expected a list of outcomes";
        std::deque<AdOutcome> outcomes;
        for (const auto& word : list) {
            AdOutcome o;
            if (!word.is_string() || !ParseAdOutcome(word.get<std::string>(), o))
                return key + ": unknown outcome " + word.dump();
            outcomes.push_back(o);
        }
        s.Script(format) = std::move(outcomes);
    }
    return {};
}

std::string ReadNetworks(const Json& j, AdsSettings& s) {
    std::vector<std::string> names;
    // A value that is not an array is walked as an empty one. Stopping at a bad entry leaves fewer
    // names than entries, which the size test below catches: ["A", 3, "B"] yields one name against
    // three.
    for (const auto& n : j.is_array() ? j : Json::array()) {
        if (!n.is_string() || n.get<std::string>().empty()) break;
        names.push_back(n.get<std::string>());
    }
    if (names.empty() || names.size() != j.size()) return "expected a non-empty list of names";
    s.Networks = std::move(names);
    return {};
}

std::string ReadSeed(const Json& j, AdsSettings& s) {
    // The JSON library marks a parsed integer as unsigned only when it has no minus sign, so -1
    // and 1.5 are both refused.
    if (!j.is_number_unsigned()) return "expected a non-negative whole number";
    s.Seed = j.get<uint64_t>();
    return {};
}

std::string ReadOnline(const Json& j, AdsSettings& s) {
    if (!j.is_boolean()) return "expected true or false";
    s.Online = j.get<bool>();
    return {};
}

std::string ReadReward(const Json& j, AdsSettings& s) {
    const Json* label = j.is_object() && j.contains("label") ? &j["label"] : nullptr;
    const Json* amount = j.is_object() && j.contains("amount") ? &j["amount"] : nullptr;
    // The size test refuses extra keys, and the bound of 1e9 keeps the amount within an int. The
    // null checks must stay ahead of the uses of label and amount.
    if (!label || !label->is_string() || !amount || !amount->is_number_integer() || j.size() != 2 ||
        std::fabs(amount->get<double>()) > 1e9)
        return R"(expected {"label": "...", "amount": N})";
    s.Reward = {label->get<std::string>(), amount->get<int>()};
    return {};
}

// The keys accepted in the file. The table is built once and kept, so the pointer ReadAdsSettings
// takes into it stays valid.
const std::vector<std::pair<const char*, Reader>>& Readers() {
    static const std::vector<std::pair<const char*, Reader>> readers = {
        {"interstitialUnit", Text(&AdsSettings::InterstitialUnit)},
        {"rewardedUnit", Text(&AdsSettings::RewardedUnit)},
        {"online", ReadOnline},
        {"mode", Choice(&AdsSettings::Mode, {{"modal", AdsMode::Modal}, {"instant", AdsMode::Instant}})},
        {"initDelay", Range(&AdsSettings::InitDelayMin, &AdsSettings::InitDelayMax)},
        {"initOfflineDelay", Number(&AdsSettings::InitOfflineDelay, -1.f, 3600.f)},
        {"loadLatency", Range(&AdsSettings::LoadLatencyMin, &AdsSettings::LoadLatencyMax)},
        {"offlineFailDelay", Number(&AdsSettings::OfflineFailDelay, 0.f, 60.f)},
        {"fillRate", Number(&AdsSettings::FillRate, 0.f, 1.f)},
        {"displayFailRate", Number(&AdsSettings::DisplayFailRate, 0.f, 1.f)},
        {"closeDelay", Number(&AdsSettings::CloseDelay, 0.f, 600.f)},
        {"rewardDelay", Number(&AdsSettings::RewardDelay, 0.f, 600.f)},
        {"rewardOrder", Choice(&AdsSettings::Order, {{"beforeHidden", RewardOrder::BeforeHidden},
                                                     {"afterHidden", RewardOrder::AfterHidden}})},
        {"expiryMinutes", Number(&AdsSettings::ExpiryMinutes, 0.f, 24.f * 60.f)},
        {"instantOutcome", Choice(&AdsSettings::InstantOutcome, {{"watch", AdShowOutcome::Watch},
                                                                 {"close-early", AdShowOutcome::CloseEarly},
                                                                 {"click", AdShowOutcome::Click}})},
        {"seed", ReadSeed},
        {"networks", ReadNetworks},
        {"revenue", Range(&AdsSettings::RevenueMin, &AdsSettings::RevenueMax)},
        {"reward", ReadReward},
        {"script", ReadScript},
    };
    return readers;
}

}  // namespace

// Leaves out untouched when it returns false. 'fill-then-click' loses its prefix and 'click' is
// looked up, giving an ad that fills, does not expire and clicks itself.
bool ParseAdOutcome(std::string_view word, AdOutcome& out) {
    // The fields are Fill, Expire and Show. Every row fills, because an ad has to load before it
    // can be shown or expire.
    static const std::vector<std::pair<std::string_view, AdOutcome>> shows = {
        {"watch", {true, false, AdShowOutcome::Watch}},
        {"close-early", {true, false, AdShowOutcome::CloseEarly}},
        {"click", {true, false, AdShowOutcome::Click}},
        {"display-fail", {true, false, AdShowOutcome::DisplayFail}},
        {"expire", {true, true, AdShowOutcome::Ask}},
    };
    if (word == "fill" || word == "nofill") {
        out = {word == "fill", false, AdShowOutcome::Ask};
        return true;
    }
    constexpr std::string_view prefix = "fill-then-";
    if (!word.starts_with(prefix)) return false;
    for (const auto& [name, outcome] : shows)
        if (word.substr(prefix.size()) == name) {
            out = outcome;
            return true;
        }
    return false;
}

bool ReadAdsSettings(const std::string& path, AdsSettings& out, std::string& error) {
    std::string text;
    // A failed read returns success and leaves out and error as they were, so the caller's
    // defaults stand.
    if (!ReadFile(path, text)) return true;
    Json doc;
    std::string reason;
    if (!json::Parse(text, doc, reason) || !doc.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    // Starts from the caller's values, so a key absent from the file keeps its setting.
    AdsSettings read = out;
    for (const auto& [key, value] : doc.items()) {
        const Reader* reader = nullptr;
        for (const auto& [name, r] : Readers())
            if (key == name) reader = &r;
        // An unknown key rejects the whole file, so a misspelt setting is reported instead of
        // silently having no effect.
        if (!reader) {
            error = path + ": unknown setting \"" + key + "\"";
            return false;
        }
        std::string problem = (*reader)(value, read);
        if (!problem.empty()) {
            // Path, key and reason join into one line, for example 'ads.json: online: expected
            // true or false'.
            error = path + ": " + key + ": " + problem;
            return false;
        }
    }
    out = std::move(read);
    return true;
}

// Each word changes only the fields named in its entry and resets nothing else: 'online' leaves a
// fill rate of 0 from the file in place, and 'nofill' does not clear scripted outcomes.
bool ApplyAdsMode(std::string_view mode, AdsSettings& settings) {
    using Apply = void (*)(AdsSettings&);
    static const std::vector<std::pair<std::string_view, Apply>> modes = {
        {"online", [](AdsSettings& s) { s.Online = true; }},
        {"offline", [](AdsSettings& s) { s.Online = false; }},
        {"nofill", [](AdsSettings& s) { s.FillRate = 0.f; }},
        {"instant",
         [](AdsSettings& s) {
             s.Mode = AdsMode::Instant;
             // Both ends go to zero, so the range holds no other value. InitOfflineDelay is
             // separate and keeps its setting.
             s.InitDelayMin = s.InitDelayMax = 0.f;
             s.LoadLatencyMin = s.LoadLatencyMax = 0.f;
         }},
    };
    for (const auto& [name, apply] : modes)
        if (mode == name) {
            apply(settings);
            return true;
        }
    return false;
}

}  // namespace engine
