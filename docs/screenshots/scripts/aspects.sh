#!/usr/bin/env bash
# Takes the pictures of docs/screenshots/aspects/: the home screen, the win window, the shop and a level at
# 4:3, 16:9 and 20:9, and the settings window, each from a fresh player past the tutorials.
#   docs/screenshots/scripts/aspects.sh [build/run/heartbow]
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
bin="${1:-$root/build/run/heartbow}"
out="$root/docs/screenshots/aspects"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

player() {  # a data folder of a player on the first levels, the consent given
    local dir="$work/$1"
    rm -rf "$dir"
    mkdir -p "$dir/Saves"
    echo '{"Agreement":"true"}' >"$dir/prefs.json"
    echo '{"LevelNumber":2,"IsComplete":false}' >"$dir/Saves/CurrentLevel"
    echo '{"Current":1,"Prev":1,"Done":false}' >"$dir/Saves/GamePhase"
    echo '650' >"$dir/Saves/Gold"
    echo "$dir"
}

shot() {  # name size scene seconds [script]; $locale, when set, is the system's language
    local name="$1" size="$2" scene="$3" seconds="$4" script="${5:-}"
    local args=(--headless --size "$size" --scene "$scene" --seconds "$seconds" --data-dir "$(player "$name-$size")"
        --screenshot "$out/$name.png")
    [ -n "$script" ] && args+=(--script "$script")
    env ${locale:+LC_ALL="$locale"} "$bin" "${args[@]}" >/dev/null 2>&1
}

echo '[{"at": 1.5, "press": "ButtonSkins"}]' >"$work/shop.json"
echo '[{"at": 1.5, "press": "ButtonSettings"}]' >"$work/settings.json"
for aspect in 4x3:1024x768 16x9:1280x720 20x9:2400x1080; do
    a="${aspect%%:*}" size="${aspect#*:}"
    shot "home-$a" "$size" Home 2
    shot "shop-$a" "$size" Home 3.5 "$work/shop.json"
    shot "level-$a" "$size" Level5 1.5
    shot "win-$a" "$size" Level1 9.5 "$root/content/solutions/Level1.json"
done
shot settings-20x9 2400x1080 Home 2.5 "$work/settings.json"
locale=zh_CN.UTF-8 shot settings-zh 1280x720 Home 2.5 "$work/settings.json"
locale=ru_RU.UTF-8 shot shop-ru 1280x720 Home 3.5 "$work/shop.json"
