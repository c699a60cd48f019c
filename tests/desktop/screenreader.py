#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every circuit window worked as a learner without a mouse or without sight
works them: with Orca, the desktop's screen reader, listening on a real
accessibility bus, and judged by what goes over that bus and what Orca says.

Run inside with-desktop.sh (which gives the X server and the window manager):
screenreader.py PROGRAM CIRCUITS TABLE [LOCALE], where CIRCUITS prints the
program's table of circuits (tools/circuits.cpp) and TABLE is where the forms
place the elements (formgeometry.txt, which the build writes).
With a LOCALE (de_DE, pt_BR), the learner's desktop is in its language: the
program and Orca speak it, and what is expected is read from the program's
translation into it.

This starts a session bus of its own (dbus-launch), the accessibility bus, its
registry and Orca itself, and ends them all, speech-dispatcher included, which
detaches from Orca; screenreadersession.py does that part, and drives the
program by real input. Orca's speech goes to its debug output, read through
a terminal so that each line arrives as it is written; no sound device is
needed. A part that cannot start fails the test: it never skips. Every
check is reported on a line of its own, PASS or FAIL; a failed check does
not stop the ones after it, so that one fault does not hide another.
"""

import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# No __pycache__ in the source tree, where reuse would find files without a
# licence.
sys.dont_write_bytecode = True
from screenreadersession import (  # noqa: E402
    RESPONSE_SECONDS, Events, Failure, Session, check, descendants, find, find_application,
    idle, set_locale, translation, wait_for, x_window, xdotool)

# The accessibility library, which Session.start_accessibility imports.
pyatspi = None

# Once the expected has been heard, a repetition would come within this.
QUIET_SECONDS = 0.5
ORCA_DOUBLE_PRESS_SECONDS = 0.6

MAIN_TITLE = "Logic gates: XOR"
# The program's circuits by their numbers, as its own table gives them
# (tools/circuits.cpp --details): window name, title, gate pictures, levels.
CIRCUITS = {}
TITLES = {}
LAMPS = ["A", "B", "Out1", "Out2", "Out"]
# Each switch's hot area, by its name in the forms.
HOT_AREAS = {"A": "imSw1", "B": "imSw2"}
GATES = {}


def load_circuits(tool):
    global CIRCUITS
    listed = subprocess.run([tool, "--details"], capture_output=True, text=True)
    check(listed.returncode == 0 and listed.stdout.strip(),
          f"{tool} lists no circuit: {listed.stderr}")
    CIRCUITS = {c["number"]: c for c in map(json.loads, listed.stdout.splitlines())}


def use_language(locale):
    """The texts the program shows and speaks, in English or in the locale's
    language."""
    global tr, MAIN_TITLE, TITLES, SHOW, CLOSE, TRUTH_TABLE, LAMPS, GATES
    texts = translation(locale) if locale else {}
    tr = lambda english: texts.get(english, english)  # noqa: E731
    MAIN_TITLE = tr("Logic gates: XOR")
    TITLES = {n: tr(c["title"]) for n, c in CIRCUITS.items()}
    SHOW, CLOSE, TRUTH_TABLE = tr("Show"), tr("Close"), tr("Truth table")
    LAMPS = ["A", "B", tr("Out1"), tr("Out2"), tr("Out")]
    GATES = {n: [tr(gate) for gate in c["gates"]] for n, c in CIRCUITS.items()}


def designed(table, window, element):
    """Where the forms place an element of a window, as the build's table
    (formgeometry.txt) gives it: left, top, width, height."""
    for line in Path(table).read_text().splitlines():
        fields = line.split()
        if fields[:2] == [window, element]:
            return tuple(int(number) for number in fields[2:6])
    raise Failure(f"{table} places no {element} in {window}")


def levels(implementation, a, b):
    """The five lamps' levels, as the circuit's truth table gives them."""
    return [bool(level) for level in CIRCUITS[implementation]["levels"][2 * a + b]]


def lamp_names(implementation, a, b):
    return [tr("%1: on" if lit else "%1: off").replace("%1", lamp)
            for lamp, lit in zip(LAMPS, levels(implementation, a, b))]


def switch_name(switch, closed):
    return tr("switch %1: closed" if closed else "switch %1: open").replace("%1", switch)


def occurrences(phrase, text):
    return len(re.findall(rf"(?<!\w){re.escape(phrase)}(?!\w)", text))


# ---------------------------------------------------------------------------
# The test


class ScreenReaderTest:
    def __init__(self, program, places, work):
        self.program = program
        self.places = places
        self.session = Session(work)
        self.speech = None
        self.events = None
        self.passed = []
        self.failed = []
        self.state = {}

    # -- start-up

    def start(self):
        global pyatspi
        pyatspi = self.session.start_accessibility()
        self.speech = self.session.start_orca()
        program = self.session.start("voltwise", [self.program])
        self.pid = program.pid
        self.application = wait_for(lambda: find_application(self.pid),
                                    "the program did not appear on the accessibility bus")
        self.events = Events(self.pid)
        self.main = wait_for(lambda: find(self.application, MAIN_TITLE, pyatspi.ROLE_FRAME),
                             "the main window did not appear on the accessibility bus")
        x_window(MAIN_TITLE)
        self.heard(0, [MAIN_TITLE], "the main window's opening")

    # -- hearing

    def heard(self, mark, expected, what):
        """Waits until Orca has said each expected phrase and then fallen
        quiet, so that a repetition is caught too; returns all it said since
        mark."""
        def said():
            text = " | ".join(self.speech.since(mark))
            return all(phrase in text for phrase in expected)
        try:
            wait_for(said, "not heard", RESPONSE_SECONDS)
        except Failure:
            raise Failure(f"{what}: expected Orca to say {expected}, "
                          f"it said {self.speech.since(mark)}")
        self.heard_quiet()
        return self.speech.since(mark)

    def case(self, what, action):
        """Runs one check and tells how it went. A failed check is counted
        and the next one runs all the same, so that one fault does not hide
        the others; returns whether it passed."""
        try:
            detail = action()
        except Failure as failure:
            print(f"FAIL: {what}: {failure}", flush=True)
            self.failed.append(what)
            return False
        print(f"PASS: {what}" + (f": {detail}" if detail else ""), flush=True)
        self.passed.append(what)
        return True

    # -- the windows

    def circuit(self, implementation):
        return find(self.application, TITLES[implementation], pyatspi.ROLE_DIALOG)

    def open_circuit(self, implementation):
        """From the main window, with its focus on a Show button."""
        show = find(self.main, SHOW, pyatspi.ROLE_PUSH_BUTTON)
        focused = [b for b in descendants(self.main)
                   if b.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and b.getState().contains(pyatspi.STATE_FOCUSED)]
        check(show is not None and focused, "no Show button has the focus")
        # The Show buttons stand in the order of the circuits.
        wanted = sorted(CIRCUITS).index(implementation)
        while self.focused_show_index() != wanted:
            step = 1 if self.focused_show_index() < wanted else -1
            after = self.focused_show_index() + step
            xdotool("key", "Tab" if step > 0 else "shift+Tab")
            wait_for(lambda: self.focused_show_index() == after,
                     f"Tab did not reach Show button {after + 1}", RESPONSE_SECONDS)
        self.heard_quiet()
        mark, events = self.speech.mark(), self.events.mark()
        # Orca echoes a key as it goes down and the button opens the window
        # as it comes up, as under a user's finger. Pressed at once, a busy
        # Orca echoed the key after the window's title and cut off the Close
        # button that it was about to say.
        xdotool("keydown", "space")
        wait_for(lambda: self.speech.mark() != mark, "Orca did not echo the Space key",
                 RESPONSE_SECONDS)
        xdotool("keyup", "space")
        x_window(TITLES[implementation])
        said = self.heard(mark, [TITLES[implementation], CLOSE],
                          f"opening window {implementation}")
        title_at = next(i for i, line in enumerate(said) if TITLES[implementation] in line)
        check(any(line.startswith(CLOSE) for line in said[title_at:]),
              f"opening window {implementation}: the focused Close was not spoken after the "
              f"title: {said}")
        window = self.circuit(implementation)
        check(window is not None, f"window {implementation} is not on the bus")
        check(self.focused(window).name == CLOSE,
              f"window {implementation} opened with the focus on {self.focused(window).name}")
        names = [e for e in self.events.since(events) if e[0].endswith("accessible-name")]
        check(not names, f"opening window {implementation} renamed {names}")
        return window, said

    def focused_show_index(self):
        shows = [b for b in descendants(self.main)
                 if b.getRole() == pyatspi.ROLE_PUSH_BUTTON and b.name == SHOW]
        for index, show in enumerate(shows):
            if show.getState().contains(pyatspi.STATE_FOCUSED):
                return index
        return None

    def close_circuit(self, implementation, window):
        mark = self.speech.mark()
        xdotool("key", "space")
        wait_for(lambda: not window.getState().contains(pyatspi.STATE_SHOWING),
                 f"Space on Close did not hide window {implementation}", RESPONSE_SECONDS)
        self.heard(mark, [MAIN_TITLE], f"closing window {implementation}")

    def heard_quiet(self):
        """Lets Orca finish what it is saying: nothing new for a moment."""
        last = -1
        while last != self.speech.mark():
            last = self.speech.mark()
            idle(QUIET_SECONDS)

    def focused(self, window):
        for node in descendants(window):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None

    # -- the checks

    def toggle(self, implementation, window, switch, how):
        index = "AB".index(switch)
        before = self.state[implementation][:]
        after = before[:]
        after[index] = not after[index]
        old, new = lamp_names(implementation, *before), lamp_names(implementation, *after)
        changed = [n for o, n in zip(old, new) if o != n]
        unchanged = [n for o, n in zip(old, new) if o == n]
        expected = [switch_name(switch, after[index])] + changed

        self.heard_quiet()
        mark, events = self.speech.mark(), self.events.mark()
        if how == "click":
            left, top, width, height = designed(self.places, CIRCUITS[implementation]["name"],
                                                HOT_AREAS[switch])
            x, y = left + width // 2, top + height // 2
            xdotool("mousemove", "--window", x_window(TITLES[implementation]), str(x), str(y),
                    "click", "1")
        else:
            xdotool("key", how)
        # The switch has moved, whatever Orca makes of it: the checks after
        # this one expect the new state even if this one fails.
        self.state[implementation] = after
        what = f"window {implementation}, {how} on switch {switch}"
        said = self.heard(mark, expected, what)

        spoken = " | ".join(said)
        for phrase in expected:
            count = occurrences(phrase, spoken)
            check(count == 1, f"{what}: Orca said \"{phrase}\" {count} times: {said}")
        for phrase in unchanged:
            check(not occurrences(phrase, spoken),
                  f"{what}: Orca spoke the unchanged lamp \"{phrase}\": {said}")
        check(not any(line.startswith(CLOSE) for line in said),
              f"{what}: Orca spoke the focus again: {said}")

        received = self.events.since(events)
        renamed = [e[3] for e in received
                   if e[0].startswith("object:property-change:accessible-")
                   and e[2] != pyatspi.ROLE_NOTIFICATION]
        check(sorted(renamed) == sorted(expected),
              f"{what}: expected one name change each for {expected}, "
              f"the bus carried {renamed}")
        focus = [e for e in received if e[0].startswith("object:state-changed:focused")]
        check(not focus, f"{what}: the focus moved: {focus}")
        check(self.focused(window).name == CLOSE,
              f"{what}: the focus left Close for {self.focused(window).name}")
        return said, received

    def no_change(self, implementation, window, key):
        self.heard_quiet()
        events = self.events.mark()
        xdotool("key", key)
        # What a key changes comes at once: a moment without any change
        # shows it changed nothing.
        idle(QUIET_SECONDS)
        renamed = [e[3] for e in self.events.since(events) if "accessible-" in e[0]]
        check(not renamed, f"window {implementation}: {key} changed {renamed}")

    def check_objects(self, implementation, window):
        a, b = self.state[implementation]
        for lamp, name in zip(LAMPS, lamp_names(implementation, a, b)):
            node = find(window, name)
            check(node is not None, f"window {implementation}: no lamp named \"{name}\"")
            check(node.getRole() == pyatspi.ROLE_IMAGE,
                  f"window {implementation}: lamp {lamp} has the role {node.getRoleName()}")
        for switch, closed in zip("AB", (a, b)):
            node = find(window, switch_name(switch, closed))
            check(node is not None and node.getRole() == pyatspi.ROLE_PUSH_BUTTON,
                  f"window {implementation}: no button \"{switch_name(switch, closed)}\"")
            # The letter alone, not inside a Latin word; Japanese writes the
            # key's name straight after it ("Aキー").
            check(re.search(rf"(?<![A-Za-z]){switch}(?![A-Za-z])", node.description),
                  f"window {implementation}: switch {switch}'s description "
                  f"\"{node.description}\" names no key")
        lamps = lamp_names(implementation, a, b)
        pictures = sorted(n.name for n in descendants(window)
                          if n.getRole() == pyatspi.ROLE_IMAGE and n.name not in lamps)
        check(pictures == sorted(GATES[implementation]),
              f"window {implementation}: gate pictures {pictures}")

        table = find(window, TRUTH_TABLE, pyatspi.ROLE_TABLE)
        check(table is not None, f"window {implementation}: no truth table")
        cells = table.queryTable()
        headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
        header_cells = [cells.getColumnHeader(c) for c in range(cells.nColumns)]
        header_names = [h.name if h is not None else None for h in header_cells]
        check(headers == LAMPS and header_names == LAMPS,
              f"window {implementation}: column headers {headers} / {header_names}")

    def flat_review(self, implementation):
        """Reads the window line by line from its top, as Orca's flat review
        does, until every switch and lamp has been heard or the lines end."""
        a, b = self.state[implementation]
        expected = [switch_name("A", a), switch_name("B", b)] + lamp_names(implementation, a, b)
        self.heard_quiet()
        mark = self.speech.mark()
        keys = ["Insert+KP_Home", "KP_Up"]
        while True:
            count = self.speech.mark()
            pressed = time.monotonic()
            xdotool("key", *keys)
            try:
                wait_for(lambda: self.speech.mark() > count, "no next line", 3)
            except Failure:
                break
            if all(phrase in " | ".join(self.speech.since(mark)) for phrase in expected):
                break
            # Orca takes a key pressed again within half a second for a
            # double press, which means something else.
            time.sleep(max(0.0, pressed + ORCA_DOUBLE_PRESS_SECONDS - time.monotonic()))
            keys = ["KP_Page_Up"]
        said = self.speech.since(mark)
        missing = [phrase for phrase in expected if phrase not in " | ".join(said)]
        check(not missing, f"window {implementation}: flat review never reached {missing}: {said}")
        # Back to the focus, out of flat review.
        xdotool("key", "KP_Subtract")
        return said

    def run(self):
        self.start()
        self.state = {n: [False, False] for n in CIRCUITS}
        for implementation in sorted(CIRCUITS):
            self.work_circuit(implementation)

    def work_circuit(self, implementation):
        opened = self.case(f"window {implementation} opens spoken",
                           lambda: f"heard {self.open_circuit(implementation)[1]}")
        window = self.circuit(implementation)
        if not opened and not self.showing(window):
            self.case(f"window {implementation}: the checks in it",
                      lambda: check(False, "not run, since the window did not open"))
            return
        self.case(f"window {implementation}: roles, names, descriptions and table headers",
                  lambda: self.check_objects(implementation, window))
        for switch, how in (("A", "a"), ("B", "shift+b"), ("A", "click"), ("B", "click"),
                            ("A", "shift+a")):
            def toggled():
                said, received = self.toggle(implementation, window, switch, how)
                return f"heard {said}, {len(received)} events"
            self.case(f"window {implementation}, {how} on switch {switch}", toggled)
        for key in ("ctrl+a", "alt+b", "Escape"):
            self.case(f"window {implementation}: {key} changes nothing",
                      lambda: self.no_change(implementation, window, key))
        self.case(f"window {implementation}: flat review",
                  lambda: f"reads {self.flat_review(implementation)}")
        if not self.case(f"window {implementation} closes",
                         lambda: self.close_circuit(implementation, window)):
            return
        if self.case(f"window {implementation} opens spoken again",
                     lambda: f"heard {self.open_circuit(implementation)[1]}"):
            self.case(f"window {implementation} closes again",
                      lambda: self.close_circuit(implementation, self.circuit(implementation)))

    def showing(self, window):
        return window is not None and window.getState().contains(pyatspi.STATE_SHOWING)

    def end(self):
        if self.events is not None:
            self.events.close()
        self.session.end()


def main():
    if len(sys.argv) not in (4, 5):
        print(f"usage: {sys.argv[0]} PROGRAM CIRCUITS TABLE [LOCALE]", file=sys.stderr)
        return 2
    locale = sys.argv[4] if len(sys.argv) == 5 else None
    # with-desktop.sh ends the test with SIGTERM: end what was started first.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    with tempfile.TemporaryDirectory(prefix="voltwise-screenreader.") as folder:
        test = ScreenReaderTest(sys.argv[1], sys.argv[3], Path(folder))
        try:
            try:
                load_circuits(sys.argv[2])
                use_language(locale)
                if locale:
                    set_locale(locale, Path(folder))
                test.run()
            finally:
                test.end()
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        finally:
            # The logs and Orca's whole debug output, for a closer look.
            keep = os.environ.get("VOLTWISE_SCREENREADER_KEEP")
            if keep:
                subprocess.run(["cp", "-r", folder, keep])
    if test.failed:
        print(f"FAIL: {len(test.failed)} of {len(test.failed) + len(test.passed)} checks: "
              + "; ".join(test.failed), file=sys.stderr)
        return 1
    print(f"PASS: {len(test.passed)} checks")
    return 0


if __name__ == "__main__":
    sys.exit(main())
