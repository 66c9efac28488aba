#!/usr/bin/env python3
"""Checks the translation table, locale/allTranslations.tsv, against the game that reads it.

    python3 locale/check_table.py [--project DIR] [--store FILE] [--lengths]

Fails (exit 1) on anything that would break the five string files or leave a text
missing on screen:
- a line that is neither the header, a section line ("---"), a spacer (tabs only)
  nor an entry of exactly six tab-separated columns;
- a key that is not UPPER_SNAKE, or that occurs twice;
- an entry without English text;
- an "=" in any value (the string files end a value at a second "=");
- a placeholder such as {0} that a translation drops or adds;
- a text that the string files would change: a value that starts or ends with
  white space, a tab or a line feed inside a value;
- a key listed in locale/KEYS.md that the table lacks;
- a key that the code or the data asks for (see asked_keys) that the table lacks,
  or that has no text in one of the five languages;
- a key built in the code in a way this check cannot follow;
- a text longer than its box holds, where the box neither shrinks nor wraps it further (LIMITS);
- a plain space before "!", "?", ":" or ";" in French, which takes a no-break space;
- a translation that is the English text unchanged, unless it is a name, a sign
  or a word the language shares (SAME_AS_ENGLISH).

The project folder (by default the one above this file) gives src/ and data/; the
shop's upgrades come from data/store.xml unless --store names another file.

Warns about German text that is shown in capitals and holds an "ß" (it has no
single capital, so it stays small), about keys the game never asks for, and with
--lengths lists the translations that are much longer than their English text.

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
PROJECT = HERE.parent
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

# Texts that read the same as the English in a language and are right there: names,
# signs, the empty text, and words the language shares with English.
SAME_AS_ENGLISH = {
    "*": {"OK", "G", "\\n", "%", "/s", "m", "Davu", "Zidova Ved", "Vuze Dariv", "Dreadback", "Squidsworth",
          "Ninja"},
    "FRENCH": {"Archer", "Stats", "Tank", "Inspiration", "Boss", "Normal", "Distance"},
    "GERMAN": {"Tank", "Voodoo", "Inspiration", "Boss", "Normal"},
    "ITALIAN": {"Tank", "Voodoo", "Boss", "No"},
    "SPANISH": {"Normal", "No"},
}
# The most characters a box holds in any language, where it neither shrinks nor scrolls
# its text: the curtain's two-line tip strip, the tutorial's title tab, the delete
# confirmation beside its two buttons.
LIMITS = [(re.compile(r"^TIP_\d+$"), 130), (re.compile(r"^TUTORIAL_TITLE$"), 12),
          (re.compile(r"^DELETE_SLOT_CONFIRM$"), 14)]
# Keys that no code asks for and that stay in the table on purpose: its sample
# entry, and the words of the story's caption pictures, kept for whoever redraws them.
KEPT_UNASKED = re.compile(r"^(TITLE_SCREEN|STORY_PANEL\d+_TEXT\d+)$")
LOOKUP = re.compile(r"\b(?:hearth::getString|Strings::getString)\(")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
KEY_LITERAL = re.compile(r'"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)"')
# The suffixes a shop upgrade's type takes (the upgrade texts add their entry).
UPGRADE_SUFFIXES = ("_TITLE", "_DESC", "_STATS_TITLE", "_STATS_UNIT", "_UPGRADE")


def call_arguments(text, start):
    """The arguments of the call whose "(" ends at start, as written."""
    arguments, depth, quoted, index, begin = [], 0, False, start, start
    while index < len(text):
        c = text[index]
        if quoted:
            if c == "\\":
                index += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif c == "," and depth == 0:
            arguments.append(text[begin:index].strip())
            begin = index + 1
        index += 1
    arguments.append(text[begin:index].strip())
    return arguments


def wrapper_keys(text, before, variable):
    """Keys handed as literals to the function or lambda around a lookup of its own parameter."""
    heads = list(re.finditer(r"(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:const\s*)?(?:->[^{;]*)?\{",
                             text[:before]))
    for head in reversed(heads):
        parameters = [re.findall(r"\w+", parameter)[-1:] for parameter in head.group(2).split(",")]
        if [variable] in parameters:
            position = parameters.index([variable])
            keys = []
            for call in re.finditer(r"\b" + head.group(1) + r"\(", text):
                if call.start() == head.start():
                    continue
                arguments = call_arguments(text, call.end())
                if position < len(arguments):
                    keys += [key for key in LITERAL.findall(arguments[position]) if KEY.match(key)]
            return keys
    return []


def upgrade_keys(store_path):
    keys = {}
    for upgrade in ElementTree.parse(store_path).getroot().iter("upgrade"):
        stem = upgrade.get("type", "").upper()
        where = f"{Path(store_path).name} ({upgrade.get('type')})"
        for suffix in UPGRADE_SUFFIXES[:-1]:
            keys[stem + suffix] = where
        texts = upgrade.get("upgradeText")
        if texts is not None:
            for entry in texts.split(","):
                keys[stem + "_UPGRADE" + entry.strip()] = where
    return keys


def prefixed_keys(prefix, source, data):
    """The keys of a family that the code builds as prefix + something; None for a family it does not know."""
    if prefix == "TIP_":
        count = re.search(r"TIP_COUNT\s*=\s*(\d+)", (source / "game/model/TipsManager.h").read_text())
        return {f"TIP_{i}": "TipsManager.h (TIP_COUNT)" for i in range(int(count.group(1)))}
    if prefix == "SHOP_RANGE_":
        followers = ElementTree.parse(data / "followers.xml").getroot()
        return {prefix + unit.get("range").upper(): "followers.xml (range)"
                for unit in followers.iter() if unit.get("range")}
    return None


def tutorial_keys(source):
    """The tutorial's steps name their texts; some come in a desktop and a controller version."""
    view = (source / "game/hud/TutorialView.cpp").read_text()
    suffixes = set(re.findall(r'"(_[A-Z]+)"', view))
    keys = {}
    for key, suffixed in re.findall(r'\{"([A-Z0-9_]+)",\s*(true|false)\}', view):
        keys[key] = "TutorialView.cpp"
        if suffixed == "true":
            for suffix in suffixes:
                keys[key + suffix] = "TutorialView.cpp"
    return keys


def asked_keys(project, store_path, table_keys):
    """Every key the game asks for, each with where it is asked, and the errors of keys this check cannot follow.

    A lookup with a literal key (or a choice of literals) asks for those. A key built
    from a prefix or from a shop upgrade's type is expanded from the data. A lookup
    of a variable asks for the keys its file and the others hold as literals: every
    UPPER_SNAKE literal of the sources whose first word begins a key of the table, of
    KEYS.md or of a literal lookup ("BTN_", "LEVEL_"...), so the key names of the bindings and
    the analytics events stay out.
    """
    source, data = project / "src", project / "data"
    asked, errors, families = {}, [], {key.split("_")[0] for key in table_keys}
    files = sorted(p for p in source.rglob("*") if p.suffix in (".cpp", ".h") and "hearth/locale" not in p.as_posix())
    texts = {p: p.read_text(encoding="utf-8") for p in files}
    for path, text in texts.items():
        name = path.relative_to(project).as_posix()
        for match in LOOKUP.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            where = f"{name}:{line}"
            argument = call_arguments(text, match.end())[0]
            literals = LITERAL.findall(argument)
            if not literals:
                # A parameter: the callers hand the keys in. Any other variable: its keys
                # are literals somewhere, and the rule of families below finds them.
                for key in wrapper_keys(text, match.start(), argument):
                    asked.setdefault(key, where)
                    families.add(key.split("_")[0])
                continue
            if "+" not in argument:
                for key in literals:
                    asked.setdefault(key, where)
                    families.add(key.split("_")[0])
                continue
            if argument.startswith('"'):
                built = prefixed_keys(literals[0], source, data)
            elif all(literal in UPGRADE_SUFFIXES for literal in literals):
                built = upgrade_keys(store_path)
            else:
                built = None
            if built is None:
                errors.append(f"{where}: a key built as {argument}, which this check cannot follow")
                continue
            for key, origin in built.items():
                asked.setdefault(key, origin)
    for path, text in texts.items():
        for match in KEY_LITERAL.finditer(text):
            if match.group(1).split("_")[0] in families:
                asked.setdefault(match.group(1), path.relative_to(project).as_posix())
    for key, origin in tutorial_keys(source).items():
        asked.setdefault(key, origin)
    return asked, errors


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


def check(project=PROJECT, store_path=None, show_lengths=False):
    store_path = store_path or project / "data" / "store.xml"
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
            for pattern, limit in LIMITS:
                if pattern.match(key) and len(value) > limit:
                    errors.append(f"{where}: the {language} text has {len(value)} characters; its box holds {limit}")
            if language == "FRENCH" and re.search(r" [!?:;]", value):
                errors.append(f"{where}: the FRENCH text has a plain space before a sign; it takes a no-break space")
            if language == "GERMAN" and "ß" in value and CAPITALISED.match(key) and not key.endswith("_STATS_TITLE"):
                warnings.append(f"{where}: 'ß' in a text shown in capitals")
        entries[key] = (number, columns[1:])
    listed = set(re.findall(r"^\| `([A-Z][A-Z0-9_]*)`", KEY_LIST.read_text(encoding="utf-8"), re.M))
    for key in sorted(listed - set(entries)):
        errors.append(f"{KEY_LIST.name}: {key} is not in the table")
    for key in sorted(set(entries) - listed):
        warnings.append(f"{key} is in the table but not in {KEY_LIST.name}")
    asked, build_errors = asked_keys(project, store_path, set(entries) | listed)
    errors += build_errors
    for key, where in sorted(asked.items()):
        if key not in entries:
            errors.append(f"{key} is asked for ({where}) but is not in the table")
            continue
        for language, value in zip(LANGUAGES, entries[key][1]):
            if not value.strip():
                errors.append(f"line {entries[key][0]} ({key}): no {language} text")
    for key in sorted(set(entries) - set(asked)):
        if not KEPT_UNASKED.match(key):
            warnings.append(f"{key} is in the table but the game never asks for it")
    for key, (number, values) in entries.items():
        for language, value in zip(LANGUAGES[1:], values[1:]):
            if value == values[0] and value not in SAME_AS_ENGLISH["*"] | SAME_AS_ENGLISH[language]:
                errors.append(f"line {number} ({key}): the {language} text is the English one")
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
    def option(name, default=None):
        return Path(arguments[arguments.index(name) + 1]) if name in arguments else default

    errors, warnings, facts = check(option("--project", PROJECT), option("--store"), "--lengths" in arguments)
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
