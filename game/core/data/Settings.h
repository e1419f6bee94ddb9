/*
 * Holds the game's switches and build information in one record that DataBase caches. Reflect
 * fills the fields from content, then Init adjusts two of them: the aiming direction comes from
 * the profile, and a run started with --debug turns the debug flag on. SetControlType changes the
 * direction both here and in the profile, and needs Init to have run first.
 */
#pragma once

#include <string>

#include "game/core/data/Data.h"

namespace game::data {

// Build information written by the build process and shown by the settings window.
struct PlotBuildSettings {
    std::string LastBuildTime;
    std::string Version;
    std::string BuildNumber;

    template <class B>
    static void Reflect(B& b) {
        b.Field("LastBuildTime", &PlotBuildSettings::LastBuildTime)
            .Field("Version", &PlotBuildSettings::Version)
            .Field("BuildNumber", &PlotBuildSettings::BuildNumber);
    }
};

// The game's switches: debug build, ads, rate-us prompt, arrow limits and the player's aiming direction.
class Settings : public Data {
public:
    // Also the file name: the record loads from "Data/Settings".
    static constexpr const char* ClassName = "Settings";

    void Init(DataBase& db) override;

    const PlotBuildSettings& BuildSettings() const { return _buildSettings; }
    // True when either the content or --debug says so; Init can turn it on but never off.
    bool IsDebug() const { return _isDebug; }
    int RateUsShowLevelNumber() const { return _rateUsShowLevelNumber; }
    bool AdsEnable() const { return _enableAds; }
    bool EnableSettling() const { return _enableSettling; }
    bool EnableRateUs() const { return _enableRateUs; }
    bool EnableArrowLimit() const { return _enableArrowLimit; }
    // Init replaces the content's value with the profile's, using true when the profile has none
    // stored.
    bool IsReverseControl() const { return _isReverseControl; }
    bool NoSaveEditor() const { return _noSaveEditor; }
    bool LoadAudioOnStartAsync() const { return _loadAudioOnStartAsync; }

    // Stores the aiming direction unless one is stored already and rewrite is false; true when it did.
    bool SetControlType(bool reverse, bool rewrite);
    // Changes this cached copy only. Nothing is written to the profile, so a fresh load starts
    // from the content's value again.
    void SetAds(bool a) { _enableAds = a; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_buildSettings", &Settings::_buildSettings)
            .Field("_isDebug", &Settings::_isDebug)
            .Field("_rateUsShowLevelNumber", &Settings::_rateUsShowLevelNumber)
            .Field("_enableAds", &Settings::_enableAds)
            .Field("_enableSettling", &Settings::_enableSettling)
            .Field("_enableRateUs", &Settings::_enableRateUs)
            .Field("_enableArrowLimit", &Settings::_enableArrowLimit)
            .Field("_isReverseControl", &Settings::_isReverseControl)
            .Field("_noSaveEditor", &Settings::_noSaveEditor)
            .Field("_loadAudioOnStartAsync", &Settings::_loadAudioOnStartAsync);
    }

private:
    // Not owned. Null until Init stores it, so SetControlType must not be called on a record that
    // skipped Init.
    DataBase* _db = nullptr;
    PlotBuildSettings _buildSettings;
    bool _isDebug = false;
    int _rateUsShowLevelNumber = 0;
    bool _enableAds = false;
    bool _enableSettling = false;
    bool _enableRateUs = false;
    bool _enableArrowLimit = false;
    bool _isReverseControl = true;
    bool _noSaveEditor = false;
    bool _loadAudioOnStartAsync = false;
};

}  // namespace game::data
