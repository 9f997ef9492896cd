#!/usr/bin/env python3
"""usage: check_corpus.py ZFX FOLDER JOBS

Renders every workbook in FOLDER twice: each sheet as one page, and the first pages of it cut into pages. Fails on
a crash, a sanitizer's report, a hang, or a status other than the expected one.

FOLDER/INDEX.tsv lists the workbooks in the columns "file", "password" and "features" (words between spaces).
"""

import csv
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SUCCESS, NO_TEXT, TOO_LARGE, INVALID, NO_PASSWORD = 1, 0, -1, -9, -1876
LAYOUTS = {  # the options, and those that choose the pages of a workbook that has enough
    "unpaged": ([], []),
    "paged": (["--paged", "--margins", "0.5", "--grid-lines"], ["--pages", "1-3"]),
}
HANG_SECONDS = 120

# What a feature of a workbook leads to, in both layouts.
FEATURE_STATUS = {
    "password-unknown": NO_PASSWORD,
    "cipher:des-64": INVALID,  # only AES is decrypted
    "cipher:3des-192": INVALID,
    "cipher:rc2-128": INVALID,
    "row-without-r": INVALID,  # rows and cells must say where they are
    "cell-without-r": INVALID,
    "backslash-paths": INVALID,  # parts are found by their exact names
    "other-prefix": INVALID,  # "x:" is the one prefix that elements may have
    "utf16-xml": NO_TEXT,  # parts are read as UTF-8
}

# What no feature explains: the status in each layout that fails.
FILE_STATUS = {
    "formats/exceljs-test-row-styles.xlsx": {"unpaged": INVALID, "paged": INVALID},  # state="show" hides its sheet
    "formulas/ironcalc-ROW_COLUM.xlsx": {"unpaged": TOO_LARGE},  # a sheet too large for one page
}


def expected_statuses(entry, layout):
    features = entry["features"].split()
    if "damaged" in features:
        return {SUCCESS, INVALID}  # the damage may lie in a part that no page needs
    if layout in FILE_STATUS.get(entry["file"], {}):
        return {FILE_STATUS[entry["file"]][layout]}
    return {FEATURE_STATUS[feature] for feature in features if feature in FEATURE_STATUS} or {SUCCESS}


def render(zfx, folder, entry, options, pages):
    """The status that zfx reports, or else a text that says what went wrong."""
    command = [zfx, "render", folder / entry["file"], *options, *pages, "--jobs", "1",
               "--password-file", "-", "--format", "ppm", "-o", "-"]
    try:
        result = subprocess.run(command, input=entry["password"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                encoding="utf-8", errors="replace", timeout=HANG_SECONDS, check=False)
    except subprocess.TimeoutExpired:
        return f"no end after {HANG_SECONDS} seconds"
    if result.returncode == 0 and not result.stderr:
        return SUCCESS
    if pages and re.fullmatch(r"zfx: .*: there is no page .*\n", result.stderr):
        return render(zfx, folder, entry, options, [])
    if refused := re.fullmatch(r"zfx: .* \(status (-?\d+)\)\n", result.stderr):
        return int(refused[1])
    return f"exit code {result.returncode}\n{result.stderr}"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    zfx, folder, jobs = sys.argv[1], Path(sys.argv[2]), int(sys.argv[3])
    with open(folder / "INDEX.tsv", encoding="utf-8", newline="") as index:
        entries = list(csv.DictReader(index, delimiter="\t", quoting=csv.QUOTE_NONE))
    runs = [(entry, layout) for entry in entries for layout in LAYOUTS]
    with ThreadPoolExecutor(jobs) as pool:
        outcomes = list(pool.map(lambda run: render(zfx, folder, run[0], *LAYOUTS[run[1]]), runs))
    faults = [
        f"{entry['file']}, {layout}: expected {sorted(expected)}, got {outcome}"
        for (entry, layout), outcome in zip(runs, outcomes)
        if outcome not in (expected := expected_statuses(entry, layout))
    ]
    print(f"{len(runs)} renders of {len(entries)} workbooks: {outcomes.count(SUCCESS)} gave pages, "
          f"{len(faults)} ended unexpectedly")
    sys.exit("\n".join(faults) or (None if runs else "the index lists no workbook"))


if __name__ == "__main__":
    main()
