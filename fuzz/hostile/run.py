#!/usr/bin/env python3
"""usage: run.py ZFX FOLDER [CASE...]

Writes the hostile workbooks of cases.py into FOLDER, unless they are there, and has a release build of zfx draw
the first page of each in three layouts, on a small stack. Prints the processor time, the peak memory and the
status of each run, and fails when one breaks the promise: a page or a status within 10 seconds and 1 GB, and an
answer to --timeout within a second. It takes some minutes, and its times need an idle machine.
"""

import inspect
import os
import random
import re
import resource
import subprocess
import sys
import zipfile
from multiprocessing import Process
from pathlib import Path

import cases

FILE_SIZE = 1 << 20
MOST_SECONDS, MOST_MEGABYTES, MOST_SECONDS_TO_STOP = 10, 1024, 1
LAYOUTS = {"unpaged": [], "paged": ["--paged", "--grid-lines"], "shrunk": ["--size-mode", "shrink"]}
TIMEOUT = 1
CONFINEMENT = {resource.RLIMIT_STACK: 512 << 10, resource.RLIMIT_AS: 4 << 30, resource.RLIMIT_CPU: 2 * MOST_SECONDS}


def all_cases():
    functions = inspect.getmembers(cases, inspect.isfunction)
    return {name: make for name, make in functions if not inspect.signature(make).parameters}


def write(make, path):
    """What a file may inflate grows with its size, so a smaller one is padded."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, content in make().items():
            archive.writestr(name, content)
    with zipfile.ZipFile(path, "a") as archive:
        room = FILE_SIZE - path.stat().st_size - 100
        if room > 0:
            archive.writestr("pad", random.Random(1).randbytes(room))


def confine():
    for kind, most in CONFINEMENT.items():
        resource.setrlimit(kind, (most, most))


def measure(zfx, path, options):
    """The seconds, the megabytes, and the status, which is None after a crash."""
    command = [zfx, "render", path, "--pages", "1", "--format", "png", "-o", "-", *options]
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, preexec_fn=confine)
    refusal = re.search(r"status (-?\d+)", child.stderr.read())
    _, ending, usage = os.wait4(child.pid, 0)
    status = None if os.WIFSIGNALED(ending) else refusal[1] if refusal else "page" if ending == 0 else "error"
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss // 1024, status


def check(zfx, path):
    """Prints one line, and gives whether the file keeps the promise."""
    runs = {layout: measure(zfx, path, options) for layout, options in LAYOUTS.items()}
    times, memories, statuses = zip(*runs.values())
    is_kept = all(statuses) and max(times) <= MOST_SECONDS and max(memories) <= MOST_MEGABYTES
    slowest = max(runs, key=lambda layout: runs[layout][0])
    if runs[slowest][0] > TIMEOUT + MOST_SECONDS_TO_STOP:
        time, _, _ = measure(zfx, path, [*LAYOUTS[slowest], "--timeout", str(TIMEOUT)])
        is_kept = is_kept and time <= TIMEOUT + MOST_SECONDS_TO_STOP
    cells = (f"{time:5.1f} s {memory:4} MB {status or 'crash':>5}" for time, memory, status in runs.values())
    size = path.stat().st_size / FILE_SIZE
    print(f"{path.stem:33}{size:4.1f} MB |", " | ".join(cells), "" if is_kept else " BROKEN", flush=True)
    return is_kept


def main(zfx, folder, *names):
    makers = all_cases()
    Path(folder).mkdir(parents=True, exist_ok=True)
    print(" " * 40, *(f"| {layout:21}" for layout in LAYOUTS))
    results = []
    for name in names or makers:
        path = Path(folder, name + ".xlsx")
        if not path.exists():
            # A child counts the memory of its parent as its own, so this process stays small.
            writer = Process(target=write, args=(makers[name], path))
            writer.start()
            writer.join()
        results.append(check(zfx, path))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 2 else __doc__)
