#!/usr/bin/env bash
# With no X display to reach, the program must give up at once with a non-zero
# status and Qt's own message, never wait: once with the platform left to Qt's
# choice, once with xcb asked for by name.
# Usage: no-display.sh PROGRAM
set -u
program=$1
limit=5

# A display number with neither a socket nor a lock file: no server there.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
# Qt aborts when no platform plugin starts; a core file is no use here.
ulimit -c 0

passed=0 failed=0
for platform in "" xcb; do
    what="QT_QPA_PLATFORM ${platform:-unset}"
    err=$(mktemp)
    start=$(date +%s%N)
    # Nothing else that could lead Qt to a display: no Wayland, no session type.
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE \
        ${platform:+QT_QPA_PLATFORM=$platform} DISPLAY=":$display" \
        timeout -k 1 "$limit" "$program" >/dev/null 2>"$err"
    status=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    problem=
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        problem="still running after ${limit} s"
    elif [ "$status" -eq 0 ]; then
        problem="exited with status 0"
    elif ! grep -q "could not connect to display :$display" "$err"; then
        problem="no \"could not connect to display\" on stderr"
    fi
    if [ -z "$problem" ]; then
        echo "PASS: $what: status $status after $elapsed ms"
        passed=$((passed + 1))
    else
        echo "FAIL: $what: $problem (status $status after $elapsed ms); stderr:"
        sed 's/^/  /' "$err"
        failed=$((failed + 1))
    fi
    rm -f "$err"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
