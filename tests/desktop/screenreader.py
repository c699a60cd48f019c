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
detaches from Orca. Orca's speech goes to its debug output, read here through
a terminal so that each line arrives as it is written; no sound device is
needed. A part that cannot start fails the test: it never skips. Every
check is reported on a line of its own, PASS or FAIL; a failed check does
not stop the ones after it, so that one fault does not hide another.
"""

import gettext
import importlib
import json
import os
import pty
import re
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import tty
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# Imported once the session bus of this test is there: the accessibility
# library finds its bus through the session bus it sees first.
pyatspi = None

STARTUP_SECONDS = 20
# How long another run of this test may keep Orca: about a run of its own.
TURN_SECONDS = 150
# What follows an action at once may take this long on a busy machine.
RESPONSE_SECONDS = 10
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
TRANSLATIONS = Path(__file__).resolve().parents[2] / "translations"


def translation(locale):
    """The program's texts in the locale's language (de_DE) or its own
    (pt_BR), by their English: the same English has the same translation
    wherever it stands."""
    texts = {}
    files = [TRANSLATIONS / f"voltwise_{name}.ts" for name in (locale, locale.split("_")[0])]
    file = next((f for f in files if f.exists()), None)
    check(file is not None, f"the program has no translation for {locale}")
    root = ElementTree.parse(file).getroot()
    for message in root.iter("message"):
        source, translated = message.findtext("source"), message.findtext("translation")
        check(texts.setdefault(source, translated) == translated,
              f"\"{source}\" has two translations into {locale}")
    return texts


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


def orca_text(english):
    """What Orca says for its own English text in the desktop's language."""
    language = os.environ.get("LANG", "C").split(".")[0]
    return gettext.translation("orca", fallback=True, languages=[language]).gettext(english)


def set_locale(locale, work):
    """The desktop's language for the program and Orca. The locale is built
    here (from Debian's locales), since the machine need not have it."""
    folder = work / "locale"
    folder.mkdir()
    built = subprocess.run(["localedef", "-i", locale, "-f", "UTF-8", str(folder / f"{locale}.UTF-8")],
                           capture_output=True, text=True)
    check(built.returncode == 0,
          f"localedef cannot build {locale} (Debian package locales): {built.stderr}")
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        os.environ.pop(variable, None)
    os.environ.update(LOCPATH=str(folder), LANG=f"{locale}.UTF-8")


def designed(table, window, element):
    """Where the forms place an element of a window, as the build's table
    (formgeometry.txt) gives it: left, top, width, height."""
    for line in Path(table).read_text().splitlines():
        fields = line.split()
        if fields[:2] == [window, element]:
            return tuple(int(number) for number in fields[2:])
    raise Failure(f"{table} places no {element} in {window}")


def levels(implementation, a, b):
    """The five lamps' levels, as the circuit's truth table gives them."""
    return [bool(level) for level in CIRCUITS[implementation]["levels"][2 * a + b]]


def lamp_names(implementation, a, b):
    return [tr("%1: on" if lit else "%1: off").replace("%1", lamp)
            for lamp, lit in zip(LAMPS, levels(implementation, a, b))]


def switch_name(switch, closed):
    return tr("switch %1: closed" if closed else "switch %1: open").replace("%1", switch)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(condition, what, seconds=STARTUP_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what} within {seconds}s")
        time.sleep(0.02)


def idle(seconds):
    """Delivers the events that arrive over the next seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        time.sleep(0.02)


def pump():
    """Delivers the accessibility events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


# ---------------------------------------------------------------------------
# The parts of the session, and their end


class Session:
    """The processes started here, ended in reverse order however the test
    ends. They stay in the test's process group, so that with-desktop.sh
    ends them too should the test itself be killed."""

    def __init__(self, work):
        self.work = work
        self.processes = []

    def start(self, name, argv, **options):
        log = open(self.work / f"{name}.log", "wb")
        try:
            process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, **options)
        except OSError as error:
            raise Failure(f"{name} cannot start: {error}")
        self.processes.append((name, process.pid, process))
        return process

    def adopt(self, name, pid):
        """A process that detached from the one that started it."""
        self.processes.append((name, pid, None))

    def log(self, name):
        return (self.work / f"{name}.log").read_text(errors="replace")

    def end(self):
        left = []
        for name, pid, process in reversed(self.processes):
            if not end_process(pid, process):
                left.append(f"{name} ({pid})")
        self.processes = []
        check(not left, "still running after SIGKILL: " + ", ".join(left))

    def running(self, pid):
        return any(p == pid for _, p, _ in self.processes)


def alive(pid, process):
    if process is not None:
        return process.poll() is None
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A detached process is not our child: a zombie of it is reaped by init.
    try:
        return Path(f"/proc/{pid}/stat").read_text().split()[2] != "Z"
    except (FileNotFoundError, IndexError):
        return False


def end_process(pid, process):
    for sig, seconds in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        if not alive(pid, process):
            return True
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            return True
        deadline = time.monotonic() + seconds
        while alive(pid, process) and time.monotonic() < deadline:
            time.sleep(0.05)
    return not alive(pid, process)


def bus_name_owner(connection, name):
    """The process id of the connection owning name, or None."""
    try:
        reply = connection.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
            GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 1000, None)
    except GLib.Error:
        return None
    return reply.unpack()[0]


def accessibility_bus_address(session_bus):
    try:
        reply = session_bus.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
    except GLib.Error:
        return None
    return reply.unpack()[0] or None


def executable(name, *places):
    for place in places:
        if os.access(place, os.X_OK):
            return place
    found = subprocess.run(["sh", "-c", f"command -v {name}"], capture_output=True, text=True)
    check(found.returncode == 0, f"{name} is not installed")
    return found.stdout.strip()


class Speech:
    """What Orca says, line by line as it says it. Orca writes its debug output
    through a buffer that a terminal makes flush at each line."""

    LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?=[\s\[{]|$)")

    def __init__(self, record):
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)
        self.record = open(record, "wb")
        self.lines = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            self.record.write(chunk)
            pending += chunk
            *complete, pending = pending.split(b"\n")
            spoken = [m.group(1) for line in complete
                      if (m := self.LINE.search(line.decode(errors="replace")))]
            with self.lock:
                self.lines.extend(spoken)

    def mark(self):
        with self.lock:
            return len(self.lines)

    def since(self, mark):
        with self.lock:
            return self.lines[mark:]

    def close(self):
        os.close(self.slave)
        os.close(self.master)
        self.reader.join(2)
        self.record.close()


class Events:
    """The accessibility events of the program, as an assistive technology
    receives them over the bus."""

    TYPES = ["object:property-change:accessible-name",
             "object:property-change:accessible-description",
             "object:state-changed:showing",
             "object:state-changed:focused",
             "window:activate"]

    def __init__(self, application_pid):
        self.application_pid = application_pid
        self.log = []
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _on_event(self, event):
        try:
            if event.source.get_process_id() != self.application_pid:
                return
            # Qt sends the object itself, not its new name, with a name
            # change: the name is read back, as screen readers do.
            self.log.append((event.type, event.source, event.source.getRole(),
                             event.source.name, event.detail1))
        except GLib.Error:
            pass

    def mark(self):
        pump()
        return len(self.log)

    def since(self, mark):
        pump()
        return self.log[mark:]

    def close(self):
        for kind in self.TYPES:
            pyatspi.Registry.deregisterEventListener(self._on_event, kind)


def xdotool(*arguments):
    done = subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=30)
    check(done.returncode == 0, f"xdotool {' '.join(arguments)}: {done.stderr.strip()}")
    return done.stdout.strip()


def x_window(title):
    def found():
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--limit", "1",
                               "--name", f"^{re.escape(title)}$"],
                              capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 else None
    return wait_for(found, f'no visible window "{title}"', RESPONSE_SECONDS)


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def occurrences(phrase, text):
    return len(re.findall(rf"(?<!\w){re.escape(phrase)}(?!\w)", text))


def find(root, name=None, role=None):
    for node in descendants(root):
        if (name is None or node.name == name) and (role is None or node.getRole() == role):
            return node
    return None


# ---------------------------------------------------------------------------
# The test


class ScreenReaderTest:
    def __init__(self, program, places, work):
        self.program = program
        self.places = places
        self.work = work
        self.session = Session(work)
        self.speech = None
        self.events = None
        self.passed = []
        self.failed = []
        self.state = {}

    # -- start-up

    def start(self):
        global pyatspi
        self.start_session_bus()
        pyatspi = importlib.import_module("pyatspi")
        session_bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        launcher = executable("at-spi-bus-launcher", "/usr/libexec/at-spi-bus-launcher",
                              "/usr/lib/at-spi2-core/at-spi-bus-launcher")
        self.session.start("at-spi-bus-launcher", [launcher, "--launch-immediately"])
        address = wait_for(lambda: accessibility_bus_address(session_bus),
                           "the accessibility bus did not start")
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        registryd = executable("at-spi2-registryd", "/usr/libexec/at-spi2-registryd",
                               "/usr/lib/at-spi2-core/at-spi2-registryd")
        registry = self.session.start("at-spi2-registryd", [registryd],
                                      env=dict(os.environ, AT_SPI_BUS_ADDRESS=address))
        owner = wait_for(lambda: bus_name_owner(bus, "org.a11y.atspi.Registry"),
                         "the accessibility registry did not start")
        check(owner == registry.pid,
              f"the registry on the bus is process {owner}, not the one started here")

        # Orca would start speech-dispatcher, which would detach from it and
        # play sound where there is a device; its own setting stops it.
        config = self.work / "config"
        (config / "speech-dispatcher").mkdir(parents=True)
        (config / "speech-dispatcher" / "speechd.conf").write_text("DisableAutoSpawn\n")
        os.environ["XDG_CONFIG_HOME"] = str(config)
        orca = executable("orca")
        self.take_turn_with_orca()
        self.speech = Speech(self.work / "orca-debug.out")
        self.session.start("orca", [orca, f"--debug-file={self.speech.path}"])
        wait_for(lambda: self.speech.since(0), "Orca said nothing on starting")
        print(f"Orca started, saying {self.speech.since(0)}")
        # Orca speaks the desktop's language too, from its own translation.
        greeting = orca_text("Screen reader on.")
        check(any(greeting in line for line in self.speech.since(0)),
              f"Orca did not say \"{greeting}\" on starting: {self.speech.since(0)}")

        program = self.session.start("voltwise", [self.program])
        self.pid = program.pid
        self.application = wait_for(self.find_application,
                                    "the program did not appear on the accessibility bus")
        self.events = Events(self.pid)
        self.main = wait_for(lambda: find(self.application, MAIN_TITLE, pyatspi.ROLE_FRAME),
                             "the main window did not appear on the accessibility bus")
        x_window(MAIN_TITLE)
        self.heard(0, [MAIN_TITLE], "the main window's opening")

    def take_turn_with_orca(self):
        """Orca runs once per user: a second one refuses to start, and one
        started with --replace kills all the others. Runs of this test take
        turns through an abstract socket named for the user, bound until this
        one ends; unlike a lock file it is one and the same for runs in other
        Debian roots of this machine, as scripts/fresh-machine.sh makes. They
        fail when an Orca that is not theirs is running."""
        self.orca_lock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        name = f"\0voltwise-screenreader-orca-{os.getuid()}"
        def locked():
            try:
                self.orca_lock.bind(name)
                return True
            except OSError:
                return False
        if not locked():
            print("waiting for another run of this test to end its Orca")
            wait_for(locked, "another run of this test did not end its Orca", TURN_SECONDS)
        others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        check(not others, f"Orca already runs for this user (process {', '.join(others)}), "
              "and Orca runs only once per user")

    def start_session_bus(self):
        """A bus that only this test and what it starts are on; dbus-launch
        detaches the bus from itself and tells its address and process."""
        launch = executable("dbus-launch")
        try:
            done = subprocess.run([launch, "--sh-syntax"], capture_output=True, text=True,
                                  stdin=subprocess.DEVNULL, timeout=STARTUP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"dbus-launch did not answer within {STARTUP_SECONDS}s")
        values = dict(re.findall(r"^(DBUS_SESSION_BUS_\w+)='?([^';]*)'?;", done.stdout, re.M))
        check(done.returncode == 0 and "DBUS_SESSION_BUS_ADDRESS" in values
              and values.get("DBUS_SESSION_BUS_PID", "").isdigit(),
              f"dbus-launch did not start a session bus: {done.stdout}{done.stderr}")
        self.session.adopt("dbus-daemon", int(values["DBUS_SESSION_BUS_PID"]))
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = values["DBUS_SESSION_BUS_ADDRESS"]

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == self.pid:
                return application
        return None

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
        xdotool("key", "space")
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

    def end_the_rest(self):
        """Ends whatever is still on this test's session bus: what detached
        from the processes started here, such as a speech-dispatcher."""
        address = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
        left = on_bus(address) if address else []
        for name, pid in left:
            print(f"ending {name} ({pid}), which outlived what started it")
        stuck = [f"{name} ({pid})" for name, pid in left if not end_process(pid, None)]
        check(not stuck, "still running after SIGKILL: " + ", ".join(stuck))

    def end(self):
        if self.events is not None:
            self.events.close()
        try:
            self.session.end()
            self.end_the_rest()
        finally:
            if self.speech is not None:
                self.speech.close()


def on_bus(address):
    """The processes, other than this one, whose session bus is address:
    whatever this test started, and whatever those started in turn."""
    entry = f"DBUS_SESSION_BUS_ADDRESS={address}".encode()
    found = []
    for proc in Path("/proc").iterdir():
        if not proc.name.isdigit() or int(proc.name) == os.getpid():
            continue
        try:
            if entry in (proc / "environ").read_bytes().split(b"\0") \
                    and alive(int(proc.name), None):
                found.append(((proc / "comm").read_text().strip(), int(proc.name)))
        except OSError:
            pass
    return found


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
