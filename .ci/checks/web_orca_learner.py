#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A blind learner uses the page with the keyboard alone in a real Chromium window, with Orca
speaking: the screen reader's session of orca_session.py, the built page served from 127.0.0.1,
Chromium with its accessibility on; after each key, waits until Orca has said what the learner
must hear, in the page's language.

Usage, inside a fresh session bus:  web_orca_learner.py WORK SITE [LANGUAGE]
WORK is an empty folder for the configuration, the spoken lines and the logs; SITE the built page
(build-web/site); LANGUAGE en (the default) or de, the browser's language.
Prints one line per step and `web-orca: N passed, M failed`; on a failure, every line Orca spoke.
Exits 0 only when every step passed.
"""
import functools
import http.server
import json
import os
import shutil
import sys
import threading
import time

from orca_session import (HELP_LINK_END, SETTLE, Desktop, Failure, Learner, Listener, configure, finish,
                          start_screen_reader, wait_until)

# What the page says in each language (po/de.po); Orca's own words ("push button", "link") stay English.
TEXTS = {
    "en": {"welcome": "Welcome", "start": "Start", "help": "Help", "about": "About", "exit": "Exit",
           "help_exit": "Exit", "switch": "Switch {n}, weight {w}, {state}", "states": ("off", "on"),
           "on": "Switch {n} on. Decimal value {total}", "off": "Switch {n} off. Decimal value {total}",
           "clear": "Clear", "cleared": "All switches off. Decimal value 0", "ok": "OK",
           "sysinfo": "System Info", "unavailable": "System Information Is Unavailable At This Time",
           "readouts": ("Binary Value : Binary value 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, "
                        "0 0 0 1, 0 0 1 0.", "Decimal  Value: Decimal value 18.",
                        "Hexadecimal Value: Hexadecimal value 1 2.", "Octal Value: Octal value 2 2."),
           "ended": "Tavolin has ended.", "again": "Start Tavolin again"},
    "de": {"welcome": "Willkommen", "start": "Start", "help": "Hilfe", "about": "Info", "exit": "Beenden",
           "help_exit": "Schließen", "switch": "Schalter {n}, Stellenwert {w}, {state}", "states": ("aus", "ein"),
           "on": "Schalter {n} ein. Dezimalwert {total}", "off": "Schalter {n} aus. Dezimalwert {total}",
           "clear": "Löschen", "cleared": "Alle Schalter aus. Dezimalwert 0", "ok": "OK",
           "sysinfo": "Systeminfo", "unavailable": "Die Systeminformationen sind zurzeit nicht verfügbar.",
           "readouts": ("Binärwert: Binärwert 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, 0 0 0 0, "
                        "0 0 0 1, 0 0 1 0.", "Dezimalwert: Dezimalwert 18.",
                        "Hexadezimalwert: Hexadezimalwert 1 2.", "Oktalwert: Oktalwert 2 2."),
           "ended": "Tavolin wurde beendet.", "again": "Tavolin erneut starten"},
}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                      ".wasm": "application/wasm", ".bmp": "image/bmp", ".png": "image/png",
                      ".webmanifest": "application/manifest+json", ".woff2": "font/woff2"}

    def log_message(self, *args):
        pass


def serve(site):
    """The page on a free port of 127.0.0.1, at once as from this machine, until the server is
    shut down."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def start_browser(desktop, work, address, language):
    """Chromium in a window of its own profile: no first-run pages, nothing fetched from outside,
    its accessibility on for the screen reader."""
    chromium = shutil.which("chromium")
    if chromium is None:
        raise Failure("no chromium on PATH")
    profile = os.path.join(work, "profile")
    os.makedirs(os.path.join(profile, "Default"))
    # The page in the learner's language, and no offer to translate it.
    with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as preferences:
        json.dump({"intl": {"accept_languages": language}, "translate": {"enabled": False}}, preferences)
    # A container's /dev/shm is small: Chromium keeps its shared memory elsewhere.
    options = ["--force-renderer-accessibility", "--user-data-dir=" + profile,
               "--no-first-run", "--no-default-browser-check", "--password-store=basic",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--disable-dev-shm-usage", "--disable-features=MediaRouter", "--window-position=0,0",
               "--window-size=1280,1000", "--lang=" + language]
    if os.getuid() == 0:
        # Chromium's sandbox does not start as root; elsewhere it stays on.
        options.append("--no-sandbox")
    environment = dict(os.environ, LANGUAGE=language)
    desktop.start("chromium", [chromium, *options, address], env=environment)


def session(learner, t):
    def switch(n, on=False):
        return t["switch"].format(n=n, w=1 << (n - 1), state=t["states"][on])

    def flipped(label, n, on, total):
        # Heard once, from the status region; the switch's new name is not spoken over it.
        said = t["on" if on else "off"].format(n=n, total=total)
        learner.hears(label, said, once=said, absent=(switch(n, on),))

    learner.hears("the page loads on the welcome window", t["welcome"])
    learner.press("F10")
    learner.hears("F10 reaches the menu bar at Start", t["start"])
    learner.press("Return")
    learner.hears("Enter on Start opens the board with switch 1 focused", switch(1))
    learner.press("Tab")
    learner.hears("Tab moves to switch 2", switch(2))
    learner.press("space")
    flipped("Space turns switch 2 on: its state and the number, once", 2, True, 2)
    learner.press("space")
    flipped("Space again turns it off", 2, False, 0)
    learner.press("Return")
    flipped("Enter presses a switch too", 2, True, 2)
    learner.press("Tab", "Tab", "Tab")
    learner.hears("Tab three times moves to switch 5", switch(5))
    learner.press("space")
    flipped("Space turns switch 5 on: 2 + 16", 5, True, 18)
    learner.press("shift+Tab")
    learner.hears("Shift+Tab back to switch 4, off", switch(4))
    learner.press("Tab")
    learner.hears("Tab again to switch 5: its name says it is on", switch(5, True))
    learner.press(*["Tab"] * 28)
    learner.hears("Tab 28 times: past switches 6 to 32 to Clear", t["clear"] + " push button")
    learner.reads_on("Down reads on from Clear to the readouts, each by its spoken name", "Down", t["readouts"])
    learner.press("shift+Tab")
    learner.hears("Shift+Tab from the readouts goes back to Clear", t["clear"] + " push button")
    learner.press("space")
    learner.hears("Clear: every switch is off and the number is 0", t["cleared"], once=t["cleared"])
    learner.alt()
    learner.hears("a held Alt reaches the menu bar", t["start"])
    learner.press("Right")
    learner.hears("Right moves to Help", t["help"])
    learner.press("Return")
    learner.hears("the help window opens on its link: the link and its address", "link", HELP_LINK_END)
    learner.press("F10")
    learner.hears("the help window's own menu holds its Exit", t["help_exit"])
    learner.press("Return")
    learner.hears("Exit closes the help window: back on the board's Clear", t["clear"] + " push button")
    learner.press("F10")
    learner.hears("F10 reaches the frame's menu bar again", t["start"])
    learner.press("Right", "Right")
    learner.hears("Right twice moves to About", t["about"])
    learner.press("Return")
    learner.hears("the about window opens on OK", t["ok"])
    learner.press("Tab")
    learner.hears("Tab moves to System Info", t["sysinfo"])
    learner.press("Return")
    learner.hears("System Info opens the message box: its text, once, and its OK", t["unavailable"], t["ok"],
                  once=t["unavailable"])
    learner.press("Return")
    learner.hears("Enter answers it: back on System Info", t["sysinfo"], absent=(t["unavailable"],))
    learner.press("shift+Tab")
    learner.hears("Shift+Tab goes back to OK", t["ok"])
    learner.press("Return")
    learner.hears("OK closes the about window: the welcome window is back", t["welcome"])
    learner.press("F10")
    learner.hears("F10 reaches the menu bar", t["start"])
    learner.press("Left")
    learner.hears("Left from Start wraps round to Exit", t["exit"])
    learner.press("Return")
    learner.hears("Exit ends the program: the page says so, on its link to start again", t["again"], t["ended"])


def second_visit(learner, listener, server, t):
    """The learner starts again from the ended page's link with the network gone: the page comes
    at once from the service worker's cache, and Orca must still follow what it adds."""
    server.shutdown()
    server.server_close()
    learner.press("Return")
    load(listener)
    learner.hears("the second visit, offline, loads on the welcome window", t["welcome"])
    learner.press("F10")
    learner.hears("F10 reaches the menu bar of the second visit", t["start"])
    learner.press("Right", "Right")
    learner.hears("Right twice moves to About", t["about"])
    learner.press("Return")
    learner.hears("the about window opens on OK", t["ok"])
    learner.press("Tab")
    learner.hears("Tab moves to System Info", t["sysinfo"])
    learner.press("Return")
    learner.hears("System Info opens the message box on the second visit: its text, once, and its OK",
                  t["unavailable"], t["ok"], once=t["unavailable"])


def load(listener):
    """Waits until Orca has said that the page has loaded, and not that it is loading again after:
    Orca 43 then holds the page for still loading and keeps still about much that changes in it
    (a focus taken while a page that loads at once is loading did that)."""
    wait_until("Orca to say that the page has loaded", lambda: "Finished loading Tavolin" in listener.heard(),
               timeout=30)
    time.sleep(SETTLE)
    heard = listener.heard()
    if heard.rfind("Loading.") > heard.rfind("Finished loading Tavolin"):
        raise Failure(f"Orca holds the page for still loading: it said {heard!r}")


def run(work, site, language):
    # Orca with a learner's settings, reading the whole page as it loads among them.
    spoken, speechd, prefs, runtime = configure(work)
    # Orca speaks its own words in English; the browser gets the learner's language.
    os.environ.update({"XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8", "LANGUAGE": "", "LC_ALL": "C.UTF-8"})
    desktop = Desktop(work)
    listener = Listener(spoken)
    learner = Learner(listener)
    failure = None
    try:
        server, address = serve(site)
        start_screen_reader(work, desktop, listener, speechd, prefs)
        listener.next_key()
        start_browser(desktop, work, address, language)
        load(listener)
        session(learner, TEXTS[language])
        second_visit(learner, listener, server, TEXTS[language])
    except Failure as failed:
        failure = failed
    finally:
        desktop.stop()
    return finish("web-orca " + language, learner, listener, failure)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] not in TEXTS):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(run(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]),
                 sys.argv[3] if len(sys.argv) == 4 else "en"))
