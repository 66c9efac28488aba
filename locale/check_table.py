#!/usr/bin/env python3
"""Checks the translation table, locale/allTranslations.tsv.

    python3 locale/check_table.py [--store data/store.xml] [--lengths]

Fails (exit 1) on anything that would break the five string files:
- a line that is neither the header, a section line ("---"), a spacer (tabs only)
  nor an entry of exactly six tab-separated columns;
- a key that is not UPPER_SNAKE, or that occurs twice;
- an entry without English text;
- an "=" in any value (the string files end a value at a second "=");
- a placeholder such as {0} that a translation drops or adds;
- a text that the string files would change: a value that starts or ends with
  white space, a tab or a line feed inside a value;
- a key listed in locale/KEYS.md that the table lacks;
- with --store: an upgrade of the shop data whose texts are missing
  (TYPE_TITLE, TYPE_DESC, TYPE_STATS_TITLE, TYPE_STATS_UNIT and TYPE_UPGRADE<n>).

Warns about German text that is shown in capitals and holds an "ß" (it has no
single capital, so it stays small), and with --lengths lists the translations
that are much longer than their English text.

It also prints every character outside ASCII that the table uses, so that the
font bake can be checked for glyphs.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

HERE = Path(__file__).resolve().parent
TABLE = HERE / "allTranslations.tsv"
KEY_LIST = HERE / "KEYS.md"
HEADER = ["", "ENGLISH SOURCE", "FRENCH", "GERMAN", "ITALIAN", "SPANISH"]
LANGUAGES = HEADER[1:]
KEY = re.compile(r"^[A-Z][A-Z0-9]*(_[A-Z0-9]+)*$")
PLACEHOLDER = re.compile(r"\{\d+\}")
# Keys whose text the game shows only in capitals (buttons, titles, labels).
CAPITALISED = re.compile(
    r"^(BTN_|TOGGLE_|SETTINGS_|LEVEL_|SHOP_|END_GAME_CONGRATS_[123]$|.*_TITLE$|"
    r"TRY_AGAIN$|VISIT_SHOP$|UNLOCKED$|DEFEAT$|ENEMIES_KILLED$|GOLD_LOOTED$|HIGHSCORE$|BOSS$|"
    r"WAVES$|TIME$|BEST_SCORE$|PROFILES$|DELETE_SLOT_CONFIRM$|NEW_GAME_|COMPLETE_STORY$|"
    r"SURVIVAL_SCORE$|FOR_HIRE$|BODYSPRAY_STATS_TITLE$)"
)


def read_rows(errors):
    raw = TABLE.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        errors.append(f"{TABLE.name}: not UTF-8 ({error})")
        return [], ""
    if text.startswith("\ufeff"):
        errors.append(f"{TABLE.name}: starts with a byte-order mark")
    return text.split("\n"), text


def check(store_path=None, show_lengths=False):
    errors, warnings = [], []
    lines, text = read_rows(errors)
    if not lines:
        return errors, warnings, {}
    if lines[0].rstrip("\r").split("\t") != HEADER:
        errors.append(f"line 1: the header must be {HEADER}")
    entries = {}
    for number, line in enumerate(lines[1:], start=2):
        if "\r" in line:
            errors.append(f"line {number}: carriage return")
        if line.startswith("---") or not line.strip():
            continue
        columns = line.split("\t")
        where = f"line {number}"
        if len(columns) != 6:
            errors.append(f"{where}: {len(columns)} columns, not 6")
            continue
        key = columns[0]
        where = f"line {number} ({key})"
        if not KEY.match(key):
            errors.append(f"{where}: the key is not UPPER_SNAKE")
        if key in entries:
            errors.append(f"{where}: duplicate of line {entries[key][0]}")
        if not columns[1].strip():
            errors.append(f"{where}: no English text")
        wanted = sorted(PLACEHOLDER.findall(columns[1]))
        for language, value in zip(LANGUAGES, columns[1:]):
            if "=" in value:
                errors.append(f"{where}: '=' in the {language} text")
            if value != value.strip(" \t\r\n\f\v"):
                errors.append(f"{where}: the {language} text starts or ends with white space")
            if value and sorted(PLACEHOLDER.findall(value)) != wanted:
                errors.append(f"{where}: the {language} text has other placeholders than the English")
            if language == "GERMAN" and "ß" in value and CAPITALISED.match(key) and not key.endswith("_STATS_TITLE"):
                warnings.append(f"{where}: 'ß' in a text shown in capitals")
        entries[key] = (number, columns[1:])
    listed = set(re.findall(r"^\| `([A-Z][A-Z0-9_]*)`", KEY_LIST.read_text(encoding="utf-8"), re.M))
    for key in sorted(listed - set(entries)):
        errors.append(f"{KEY_LIST.name}: {key} is not in the table")
    for key in sorted(set(entries) - listed):
        warnings.append(f"{key} is in the table but not in {KEY_LIST.name}")
    if store_path:
        for upgrade in ElementTree.parse(store_path).getroot().iter("upgrade"):
            stem = upgrade.get("type", "").upper()
            needed = [stem + suffix for suffix in ("_TITLE", "_DESC", "_STATS_TITLE", "_STATS_UNIT")]
            texts = upgrade.get("upgradeText")
            if texts is not None:
                needed += [stem + "_UPGRADE" + entry for entry in texts.split(",")]
            for key in needed:
                if key not in entries:
                    errors.append(f"{Path(store_path).name}: {key} is not in the table")
    if show_lengths:
        for key, (number, values) in entries.items():
            english = len(values[0])
            for language, value in zip(LANGUAGES[1:], values[1:]):
                if english and len(value) > max(english * 1.5, english + 6):
                    warnings.append(f"line {number} ({key}): {language} {len(value)} characters, English {english}")
    glyphs = {c for c in text if ord(c) > 126}
    # Capitals too: many texts are shown upper-cased.
    glyphs |= {c.upper() for c in glyphs if len(c.upper()) == 1 and ord(c.upper()) > 126}
    return errors, warnings, {"entries": len(entries), "glyphs": glyphs}


def main(arguments):
    store = None
    if "--store" in arguments:
        store = arguments[arguments.index("--store") + 1]
    errors, warnings, facts = check(store, "--lengths" in arguments)
    for warning in warnings:
        print("warning:", warning)
    for error in errors:
        print("error:", error)
    if facts:
        glyphs = sorted(facts["glyphs"])
        print(f"{facts['entries']} entries; characters beyond ASCII:",
              " ".join(f"{c if c != chr(0xA0) else 'NBSP'}(U+{ord(c):04X})" for c in glyphs))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
