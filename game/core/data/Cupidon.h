#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "game/core/data/Data.h"

namespace game::data {

// What a skin of the archer, bow or arrow costs and where its template lives.
class CupidonSkinBase : public Data {
public:
    enum class CostType { Free = 0, Ads = 1, Gold = 2 };

    const std::string& Icon() const { return _icon; }
    CostType Cost() const { return _cost; }
    // Gold price, or rewarded ads to watch.
    int CostQuantity() const { return _costQuantity; }
    // The skin's template path; a missing one is an error line and the folder's first skin.
    std::string GetSkin() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_id", &CupidonSkinBase::_id)
            .Field("_icon", &CupidonSkinBase::_icon)
            .Field("_cost", &CupidonSkinBase::_cost)
            .Field("_costQuantity", &CupidonSkinBase::_costQuantity);
    }

protected:
    virtual std::string Folder() const = 0;
    virtual std::string FallbackName() const = 0;

private:
    std::string _icon;
    CostType _cost = CostType::Free;
    int _costQuantity = 0;
};

class CupidonSkin : public CupidonSkinBase {
protected:
    std::string Folder() const override { return "Game/Prefabs/Cupidon/Skins/"; }
    std::string FallbackName() const override { return "CupidonSkin0"; }
};

class CupidonBowSkin : public CupidonSkinBase {
protected:
    std::string Folder() const override { return "Game/Prefabs/Cupidon/Bows/"; }
    std::string FallbackName() const override { return "CupidonBowSkin0"; }
};

class CupidonArrowSkin : public CupidonSkinBase {
protected:
    std::string Folder() const override { return "Game/Prefabs/Cupidon/Arrows/"; }
    std::string FallbackName() const override { return "CupidonArrowSkin0"; }
};

// The archer's model and the skins of archer, bow and arrow; the first of each list is owned from the start.
class Cupidon : public Data {
public:
    static constexpr const char* ClassName = "Cupidon";

    // Gives the player the first skin of each list (and wears it) unless already owned.
    void Init(DataBase& db) override;

    const std::string& CupidonModel() const { return _cupidonModel; }
    const std::vector<CupidonSkin>& Skins() const { return _skins; }
    const std::vector<CupidonArrowSkin>& ArrowSkins() const { return _arrowsSkins; }
    const std::vector<CupidonBowSkin>& BowSkins() const { return _bowSkins; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_cupidonModel", &Cupidon::_cupidonModel)
            .Field("_skins", &Cupidon::_skins)
            .Field("_arrowsSkins", &Cupidon::_arrowsSkins)
            .Field("_bowSkins", &Cupidon::_bowSkins);
    }

private:
    std::string _cupidonModel;
    std::vector<CupidonSkin> _skins;
    std::vector<CupidonArrowSkin> _arrowsSkins;
    std::vector<CupidonBowSkin> _bowSkins;
};

}  // namespace game::data

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::data::CupidonSkinBase::CostType, "Free", "Ads", "Gold");
