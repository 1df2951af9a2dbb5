#!/usr/bin/env python3
"""Every registered scene, opened on each of three records (a new player, one a dozen stages in, a rich one), shows
only texts that can be read: letters of the body size or more (numbers on bars and badges down to the badge size),
with enough contrast against what is behind them or against their outline, and inside their boxes. The driver's
`expect-readable` judges one screen; this runs it over every scene and lists every screen that fails.

    readable_texts.py DRIVER
"""

import importlib.machinery
import importlib.util
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def tool(name):
    """The records are those that the soak and the tour play from."""
    loader = importlib.machinery.SourceFileLoader(name, os.path.join(ROOT, "tools", name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(name, loader))
    loader.exec_module(module)
    return module


def records():
    mid = tool("soak").MID_GAME
    rich = tool("tour").RICH_RECORD
    return {"new": None, "mid": mid, "rich": rich}


def run(drive, lines):
    with tempfile.TemporaryDirectory(prefix="readable-") as data:
        result = subprocess.run([drive, "--seed", "1", "--data-dir", data], input="\n".join(lines) + "\n",
                                capture_output=True, text=True, timeout=600)
    failed = re.search(r"^line (\d+): ", result.stderr, re.M)
    return result, int(failed.group(1)) if failed else None


def scenes(drive):
    result, _ = run(drive, ["scenes"])
    return [line for line in result.stdout.splitlines()
            if line and not line.startswith(("faults:", "game time", "sheet/"))]


def check_record(drive, name, record, names):
    """The scenes of one record, one driver run for all of them, started again past a scene that fails."""
    prologue = [] if record is None else ["pref PCPlayerData5 " + json.dumps(record, ensure_ascii=False)]
    prologue += ["login", "wait 1"]
    failures = []
    start = 0
    while start < len(names):
        lines = list(prologue)
        for scene in names[start:]:
            lines += ['scene "%s"' % scene, "wait 1", "expect-readable"]
        result, failed = run(drive, lines)
        if failed is None:
            if result.returncode != 0:
                failures.append("%s: the driver failed: %s" % (name, result.stderr.strip()[-400:]))
            break
        if failed <= len(prologue):
            failures.append("%s: %s" % (name, result.stderr.strip()))
            break
        bad = start + (failed - len(prologue) - 1) // 3
        failures.append("%s %s: %s" % (name, names[bad], result.stderr[result.stderr.index("line "):].strip()))
        start = bad + 1
    return failures


def main():
    drive = sys.argv[1]
    names = scenes(drive)
    if not names:
        print("no scenes listed")
        return 1
    # The records run side by side: each is a driver of its own on a data folder of its own.
    with ThreadPoolExecutor(max_workers=len(records())) as pool:
        found = pool.map(lambda item: check_record(drive, item[0], item[1], names), records().items())
    failures = [failure for record_failures in found for failure in record_failures]
    for failure in failures:
        print(failure)
    print("%d scenes on %d records, %d failing" % (len(names), len(records()), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
