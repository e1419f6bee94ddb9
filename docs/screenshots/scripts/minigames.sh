#!/usr/bin/env bash
# Takes the pictures of the dating games in docs/screenshots/ (minigame1-*, minigame2-*, minigame3-*), each
# from a player whose story waits at the visit shown; `--size WxH` or a second argument picks another size
# and an output folder (to check a picture at 20:9 without replacing the README's).
#   docs/screenshots/scripts/minigames.sh [build/run/heartbow] [WxH OUTDIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
bin="${1:-$root/build/run/heartbow}"
size="${2:-1280x720}"
out="${3:-$root/docs/screenshots}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

story() {  # name story-json: a data folder of a player past a stage's last level, the story as given
    local dir="$work/$1"
    rm -rf "$dir"
    mkdir -p "$dir/Saves"
    echo '{"Agreement":"true"}' >"$dir/prefs.json"
    echo '{"LevelNumber":3,"IsComplete":true}' >"$dir/Saves/CurrentLevel"
    echo '{"Current":2,"Prev":1,"Done":false}' >"$dir/Saves/GamePhase"
    echo '650' >"$dir/Saves/Gold"
    echo "$2" >"$dir/Saves/MiniGame"
    echo "$dir"
}

shot() {  # name seconds story [press... | wait:S]: presses one a second from 4.5 s on, wait:S adds S seconds
    local name="$1" seconds="$2" state="$3"
    shift 3
    local actions=() at=4.5
    for p in "$@"; do
        if [[ "$p" == wait:* ]]; then
            at="$(awk "BEGIN { print $at + ${p#wait:} }")"
            continue
        fi
        actions+=("{\"at\": $at, \"press\": \"$p\"}")
        at="$(awk "BEGIN { print $at + 1 }")"
    done
    (IFS=,; echo "[${actions[*]}]") >"$work/$name.json"
    "$bin" --headless --size "$size" --scene MiniGame --seconds "$seconds" --data-dir "$(story "$name" "$state")" \
        --script "$work/$name.json" --screenshot "$out/$name.png" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
}

crowd='{"CharactersNoLove":["CharacterDogMale","CharacterCatFemale","CharacterEurMale"],"CharactersInLove":["CharacterEurMale","CharacterEurFemale","CharacterCatMale","CharacterCatFemale"],"Stage":0}'
rider='{"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale","Skin":"CharacterEurMaleSkinCap","Vehicle":"CharacterVehicle1","Stage":1}'
date='{"CharactersNoLove":["CharacterEurMale"],"Character":"CharacterEurMale","Skin":"CharacterEurMaleSkinCap","Vehicle":"CharacterVehicle2","PartnerCard":"CardAnna","Present":"CharacterPresentFlowers","Background":"CharacterBackgroundPark","Stage":2}'

ride=(ButtonStart ItemCharacterDogMale ButtonConfirm ItemCharacterDogMaleSkinCap ItemCharacterDogMaleSkinCap/Root/ButtonFree wait:1
    wait:1 ItemCharacterVehicle2)
shot minigame1-choose 6 "$crowd" ButtonStart ItemCharacterDogMale
shot minigame1-vehicle 12.3 "$crowd" "${ride[@]}"
shot minigame1-confetti 13.1 "$crowd" "${ride[@]}" ItemCharacterVehicle2/Root/ButtonFree
shot minigame1-drive 14.8 "$crowd" "${ride[@]}" ItemCharacterVehicle2/Root/ButtonFree
shot minigame2-card 5 "$rider"
shot minigame2-match 9.3 "$rider" ButtonLike wait:0.5 ButtonLike wait:0.5 ButtonLike
shot minigame2-present 11.5 "$rider" ButtonLike wait:0.5 ButtonLike wait:0.5 ButtonLike
shot minigame3-question 12.5 "$date"
shot minigame3-action 26.4 "$date" wait:8 Answer0 wait:3.5 Answer1 wait:3.5 Answer1
shot minigame3-confetti 31.2 "$date" wait:8 Answer0 wait:3.5 Answer1 wait:3.5 Answer1 wait:4 ButtonMarry
shot minigame3-wedding 32.7 "$date" wait:8 Answer0 wait:3.5 Answer1 wait:3.5 Answer1 wait:4 ButtonMarry
shot minigame3-forever 32.5 "$date" wait:8 Answer0 wait:3.5 Answer1 wait:3.5 Answer1 wait:4 ButtonRun
