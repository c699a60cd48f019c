# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by every script that waits for something to happen. The C++ tests
# wait with QTest::qWaitFor, which works the same way.
# shellcheck shell=bash

# wait_for SECONDS COMMAND [ARGUMENT...]
# Runs the command (in this shell, so it may set variables) until it
# succeeds, every twentieth of a second; fails once SECONDS have passed.
wait_for() {
    local seconds=$1 deadline now
    shift
    deadline=$((${EPOCHREALTIME/[.,]/} + seconds * 1000000))
    until "$@"; do
        now=${EPOCHREALTIME/[.,]/}
        [ "$now" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
