#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A blind learner uses the real Tavolin with the keyboard alone and Orca speaking: starts a virtual
display, the accessibility bus, a window manager, speech-dispatcher (whose only voice writes each
spoken line to a file) and Orca, then the program; presses keys with xdotool and, after each key,
waits until Orca has said what the learner must hear.

Usage, inside a fresh session bus:  orca_learner.py WORK PROGRAM
WORK is an empty folder for the configuration, the spoken lines and the logs.
Prints one line per step and `orca: N passed, M failed`; on a failure, every line Orca spoke.
Exits 0 only when every step passed.
"""
import os
import signal
import subprocess
import sys
import time

TIMEOUT = 10.0
# How long after the awaited words anything more that the same key causes may still come.
SETTLE = 0.5
HELP_LINK_END = "/qev/educat.php"


class Failure(Exception):
    pass


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def configure(work):
    """Speech-dispatcher with one voice that writes what it is given to spoken.log; Orca with
    speech and key echo on, its preferences kept in WORK."""
    spoken = os.path.join(work, "spoken.log")
    speechd = os.path.join(work, "speechd")
    os.makedirs(os.path.join(speechd, "modules"))
    write(os.path.join(speechd, "speechd.conf"),
          'AddModule "logger" "sd_generic" "logger.conf"\n'
          "DefaultModule logger\n"
          'LanguageDefaultModule "en" "logger"\n'
          'AudioOutputMethod "alsa"\n'
          'AudioALSADevice "null"\n')
    write(os.path.join(speechd, "modules", "logger.conf"),
          f"GenericExecuteSynth \"echo \\'$DATA\\' >> {spoken}\"\n"
          'GenericCmdDependency "echo"\n'
          'AddVoice "en" "MALE1" "logger"\n'
          'DefaultVoice "logger"\n'
          'GenericLanguage "en" "english" "utf-8"\n')
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs)
    write(os.path.join(prefs, "user-settings.conf"),
          '{"general": {"enableSpeech": true, "enableKeyEcho": true},'
          ' "profiles": {"default": {"profile": ["Default", "default"]}},'
          ' "pronunciations": {}, "keybindings": {}}\n')
    write(os.path.join(prefs, "__init__.py"), "")
    write(os.path.join(prefs, "orca-customizations.py"), "")
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    write(spoken, "")
    return spoken, speechd, prefs, runtime


class Desktop:
    """The processes of the session, each in its own process group, ended in reverse order."""

    def __init__(self, work):
        self.work = work
        self.processes = []

    def start(self, name, command, **options):
        log = open(os.path.join(self.work, name + ".log"), "ab")
        process = subprocess.Popen(command, stdout=log, stderr=log, stdin=subprocess.DEVNULL,
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def wait_until(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(0.05)


def start_display(desktop):
    """Xvfb on the first free display, which it names once it accepts connections."""
    reading, writing = os.pipe()
    desktop.start("xvfb", ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                  pass_fds=(writing,))
    os.close(writing)
    with os.fdopen(reading) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number


def window_manager_running():
    found = subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], capture_output=True, text=True, check=False)
    return "_NET_ACTIVE_WINDOW" in found.stdout


class Listener:
    """What Orca says: the lines that speech-dispatcher's voice wrote to the spoken log."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [line.rstrip("\n") for line in log]

    def since_mark(self):
        return self.lines()[self.mark:]

    def heard(self):
        """What was said since the last key, as one text: the voice gets long messages in pieces."""
        return " ".join(line.strip() for line in self.since_mark())

    def next_key(self):
        self.mark = len(self.lines())


class Learner:
    def __init__(self, listener):
        self.listener = listener
        self.results = []

    def press(self, *keys):
        self.listener.next_key()
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)

    def alt(self):
        # Orca sees a modifier only when it is held as long as a person holds it.
        self.listener.next_key()
        subprocess.run(["xdotool", "keydown", "Alt_L"], check=True)
        time.sleep(0.15)
        subprocess.run(["xdotool", "keyup", "Alt_L"], check=True)

    def hears(self, label, *phrases, absent=(), once=None):
        """Waits until every phrase was said since the last key; then, once what follows at once
        has been said too, nothing of absent may have been said, and once (if given) exactly once."""
        listener = self.listener

        def complete():
            heard = listener.heard()
            return all(phrase in heard for phrase in phrases)

        try:
            wait_until(" and ".join(repr(p) for p in phrases), complete)
            time.sleep(SETTLE)
            heard = listener.heard()
            wrong = [p for p in absent if p in heard]
            if wrong:
                raise Failure(f"it also said {wrong[0]!r}")
            if once is not None and heard.count(once) != 1:
                raise Failure(f"{once!r} was said {heard.count(once)} times")
            ok = True
            detail = ""
        except Failure as failure:
            ok = False
            detail = f": {failure}"
        self.results.append(ok)
        print(f"{'ok  ' if ok else 'FAIL'} {label}{detail}; heard {listener.heard()!r}", flush=True)
        if not ok:
            raise Failure(label)


def run(work, program):
    spoken, speechd, prefs, runtime = configure(work)
    os.environ.update({"XDG_RUNTIME_DIR": runtime, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                       "QT_ACCESSIBILITY": "1", "QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8",
                       "LANGUAGE": "", "LC_ALL": "C.UTF-8"})
    desktop = Desktop(work)
    listener = Listener(spoken)
    learner = Learner(listener)
    try:
        start_display(desktop)
        desktop.start("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        for _ in range(3):
            wm = desktop.start("openbox", ["openbox", "--sm-disable"])
            try:
                wait_until("the window manager", lambda: window_manager_running() or wm.poll() is not None)
            except Failure:
                pass
            if window_manager_running():
                break
        else:
            raise Failure("openbox did not start")
        desktop.start("speechd", ["speech-dispatcher", "-s", "-t", "0", "-C", speechd, "-L", work])
        desktop.start("orca", ["orca", "-r", "-u", prefs])
        wait_until("Orca to say it is on", lambda: "Screen reader on" in listener.heard(), timeout=30)

        listener.next_key()
        desktop.start("program", [program])
        learner.hears("the program's frame is announced as it opens", "Binary Numbers")
        learner.alt()
        learner.hears("a held Alt opens the menu bar at Start", "Start")
        learner.press("Return")
        learner.hears("Enter on Start opens the board with switch 1 focused", "Switch 1, weight 1, off")
        for n in range(2, 6):
            learner.press("Tab")
            learner.hears(f"Tab moves to switch {n}", f"Switch {n}, weight {1 << (n - 1)}, off")
        learner.press("space")
        learner.hears("Space turns switch 5 on: its state and the number", "Switch 5 on", "16",
                      once="Decimal value 16")
        learner.press("Tab")
        learner.hears("Tab moves to switch 6", "Switch 6, weight 32, off")
        learner.press("space")
        learner.hears("Space turns switch 6 on: 16 + 32", "Switch 6 on", "48", once="Decimal value 48")
        learner.press("space")
        learner.hears("Space again turns it off", "Switch 6 off", "16", once="Decimal value 16")
        learner.press("Return")
        learner.hears("Enter presses a switch too", "Switch 6 on", "48", once="Decimal value 48")
        learner.press(*["Tab"] * 27)
        learner.hears("Tab 27 times: past switches 7 to 32 to Clear", "Clear push button")
        learner.press("space")
        learner.hears("Clear: every switch is off and the number is 0", "All switches off", "0",
                      once="Decimal value 0")
        learner.alt()
        learner.hears("a held Alt opens the menu bar again", "Start")
        learner.press("Right")
        learner.hears("Right moves to Help", "Help")
        learner.press("Return")
        learner.hears("the help window opens on its link: the link and its address", "link", HELP_LINK_END)
        learner.press("Tab")
        learner.hears("Tab in the help window stays on its link: neither the window nor the board behind it",
                      "tab", absent=("frame", "Binary Number System", "Switch"))
        learner.alt()
        learner.hears("the help window's own menu holds its Exit", "Exit")
        learner.press("Return")
        learner.hears("Exit closes the help window: back on the board", "Binary Number System")
        learner.alt()
        learner.hears("a held Alt opens the frame's menu bar", "Start")
        learner.press("Right", "Right")
        learner.hears("Right twice moves to About", "About")
        learner.press("Return")
        learner.hears("the about window opens on OK", "OK")
        learner.press("Tab")
        learner.hears("Tab moves to System Info", "System Info")
        learner.press("Tab")
        learner.hears("Tab onto the about window's link: the link and its address, not the window", "link",
                      "://", absent=("frame",))
    except Failure as failure:
        if not learner.results or learner.results[-1]:
            learner.results.append(False)
            print(f"FAIL {failure}", flush=True)
    finally:
        desktop.stop()
    failed = learner.results.count(False)
    print(f"orca: {len(learner.results) - failed} passed, {failed} failed", flush=True)
    if failed:
        print("Everything Orca said:")
        for line in listener.lines():
            print("    " + line)
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(run(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
