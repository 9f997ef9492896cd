#!/usr/bin/env python3
"""usage: fuzz.py TARGET FOLDER [LIBFUZZER-OPTION...]

Runs one of the fuzzers that ./check fuzz builds, for ten minutes unless an option says otherwise. It starts from
its kept inputs, from seeds made of the workbooks under FOLDER, and from what its earlier runs have found.

All that it writes is in build/fuzz/runs/TARGET/; a finding is a file crash-…, timeout-…, oom-… or leak-… there.
"""

import hashlib
import html
import io
import os
import re
import sys
import zipfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build/fuzz"
UNREAD_PARTS = re.compile(r"\[Content_Types\]|printerSettings|calcChain|vbaProject|thumbnail|customXml|/$")
RECORD_HEADER = re.compile(rb"([\x80-\xFF]*[\0-\x7F])" * 2)
NUMBER_FORMULA, SHEET_ENTRY = 9, 156


class Workbook:
    def __init__(self, path):
        self.file = path.read_bytes()
        try:
            with zipfile.ZipFile(io.BytesIO(self.file)) as archive:
                self.parts = {name: archive.read(name) for name in archive.namelist() if not UNREAD_PARTS.search(name)}
        except (zipfile.BadZipFile, zlib.error, EOFError, ValueError, RuntimeError):
            self.parts = {}

    def named(self, pattern):
        return [content for name, content in self.parts.items() if re.search(pattern, name)]

    def texts(self, pattern):
        """The first group of each match in its XML."""
        markup = b"".join(self.named(r"\.xml$")).decode(errors="replace")
        return [html.unescape(text).encode() for text in re.findall(pattern, markup)]


def with_options(bodies):
    """As fuzz/common/input.h has it; the options vary from seed to seed."""
    return [hashlib.sha1(body).digest()[:2] + body for body in bodies]


def workbook_seeds(book):
    parts = b"".join(b"\n==> %s\n%s" % (name.encode(), content) for name, content in book.parts.items())
    is_small_archive = book.file.startswith(b"PK") and len(book.file) < 8000
    return with_options([parts, book.file] if is_small_archive else [parts])


def protected_seeds(book):
    """With few rounds of hashing: the kept inputs are the ones that the password still opens."""
    is_compound = book.file.startswith(b"\xD0\xCF")
    return with_options([book.file.replace(b'spinCount="100000"', b'spinCount="000010"')] if is_compound else [])


def split_records(part):
    """The id, the fields and all the bytes of each binary record."""
    for header in iter(lambda: RECORD_HEADER.match(part), None):
        number, size = (sum((byte & 0x7F) << 7 * at for at, byte in enumerate(field)) for field in header.groups())
        end = header.end() + size
        yield number, part[header.end():end], part[:end]
        part = part[end:]


def record_seeds(book):
    """One for each sheet, as fuzz/records.cpp has it."""
    others = b"".join(book.named(r"(workbook|styles|sharedStrings|table1|pivotTable1)\.bin$"))
    others = b"".join(whole for number, _, whole in split_records(others) if number != SHEET_ENTRY)
    return with_options(others + sheet for sheet in book.named(r"sheet\d+\.bin$"))


def token_seeds(book):
    """The formulas of cells that hold a number: its size follows cell, value and flags."""
    records = [record for sheet in book.named(r"sheet\d+\.bin$") for record in split_records(sheet)]
    formulas = [fields[18:] for number, fields, _ in records if number == NUMBER_FORMULA]
    return [formula[4:][:int.from_bytes(formula[:4], "little")] for formula in formulas]


# For each target: its seeds from one workbook, the size of its largest input, and the folders of src/ whose
# words are its dictionary unless it has one in fuzz/dictionaries/.
TARGETS = {
    "chart": (lambda book: with_options(book.named(r"charts/chart\d+\.xml$")), 20_000, ["chart", "style"]),
    "drawing": (lambda book: with_options(book.named(r"drawings/drawing\d+\.xml$")), 20_000,
                ["shapes", "style", "render"]),
    "formula": (lambda book: book.texts(r"<(?:f|formula|definedName)\b[^>]*>([^<]+)<")[:30], 300, []),
    "number_format": (lambda book: book.texts(r'formatCode="([^"]+)"'), 300, []),
    "protected": (protected_seeds, 30_000, ["crypto"]),
    "records": (record_seeds, 20_000, []),
    "tokens": (token_seeds, 300, []),
    "vml": (lambda book: with_options(book.named(r"\.vml$")), 20_000, ["vml", "style"]),
    "workbook": (workbook_seeds, 100_000, ["load", "style", "render", "filter"]),
}


def write_seeds(target, workbooks, folder):
    seeds_of, largest, _ = TARGETS[target]
    for path in workbooks.rglob("*.xls?"):
        for seed in seeds_of(Workbook(path)):
            if len(seed) <= largest:
                (folder / hashlib.sha1(seed).hexdigest()).write_bytes(seed)


def dictionary(target):
    """The kept one, or each word that the readers quote: as a value, as an element and as an attribute."""
    kept = ROOT / f"fuzz/dictionaries/{target}.dict"
    if kept.exists():
        return kept.read_text("ascii")
    sources = [path for name in TARGETS[target][2] for path in (ROOT / "src" / name).rglob("*.cpp")]
    words = {word for path in sources for word in re.findall(r'"([\w:-]{1,24})"', path.read_text("utf-8"), re.ASCII)}
    forms = ['"{0}"\n', '"<{0} val=\\"1\\"/>"\n', '" {0}=\\"1\\""\n']
    return "".join(form.format(word) for word in sorted(words) for form in forms)


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in TARGETS:
        sys.exit(f"{__doc__}\nThe targets: {' '.join(TARGETS)}")
    target, workbooks, *options = sys.argv[1:]
    run = BUILD / "runs" / target
    corpus = run / "corpus"
    corpus.mkdir(parents=True, exist_ok=True)
    write_seeds(target, Path(workbooks), corpus)
    if words := dictionary(target):
        (run / "words.dict").write_text(words, "ascii")
        options.insert(0, f"-dict={run}/words.dict")
    fuzzer = BUILD / f"bin/{target}_fuzzer"
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    os.execv(fuzzer, [fuzzer, "-max_total_time=600", "-timeout=10", "-rss_limit_mb=1500", "-print_final_stats=1",
                      "-entropic_scale_per_exec_time=1", f"-max_len={TARGETS[target][1]}",
                      f"-artifact_prefix={run}/", *options, corpus, ROOT / "fuzz/inputs" / target])


if __name__ == "__main__":
    main()
