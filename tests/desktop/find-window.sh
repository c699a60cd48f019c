# Sourced by scripts that drive the program on a desktop.

# Prints the id of the visible window with exactly this title, waiting up to
# ten seconds for it. Polls rather than using --sync: a search while windows
# come and go can fail.
window() {
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --limit 1 --name "^$1\$" 2>/dev/null) && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "FAIL: no window \"$1\"" >&2; exit 1; }
    echo "$id"
}
