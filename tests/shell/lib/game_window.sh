# Sourced by the window tests' sessions under Xvfb.
# game_window PID SECONDS: the id of the game's window once it shows, waiting at most SECONDS while the game
# PID runs; empty when none showed.
game_window() {
    local pid="$1" window=""
    for _ in $(seq 1 $(($2 * 10))); do
        window=$(xdotool search --onlyvisible --name '^Heartbow' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "$window"
}
