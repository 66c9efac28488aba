#!/usr/bin/env python3
"""Writes the five string files from the translation table.

    python3 locale/make_string_files.py OUT_DIR

gives OUT_DIR/en_US/strings.txt, fr_FR, de_DE, it_IT and es_ES, the way the game's own
developer tool does it:
- the header is an entry with an empty key, so each file begins " = " and its language;
- an entry line gives "KEY = text" (the text trimmed) to every language whose column is not
  empty; an entry without English text is skipped altogether;
- section lines ("---") and spacer lines go unchanged into the four translated files only;
- the lines are joined by line feeds, with none at the end.
A missing translation is simply absent from its file, so the game falls back to English.
"""

import sys
from pathlib import Path

TABLE = Path(__file__).resolve().parent / "allTranslations.tsv"
# Column of the table -> locale code.
LOCALES = ["en_US", "fr_FR", "de_DE", "it_IT", "es_ES"]
WHITE = " \t\r\n\f\v"


def string_files(text):
    files = {code: [] for code in LOCALES}
    for line in text.split("\n"):
        if line.startswith("---") or not line.strip(WHITE):
            for code in LOCALES[1:]:
                files[code].append(line)
            continue
        columns = line.split("\t")
        if len(columns) < 2 or not columns[1].strip(WHITE):
            continue
        for index, code in enumerate(LOCALES, start=1):
            if len(columns) > index and columns[index].strip(WHITE):
                files[code].append(columns[0] + " = " + columns[index].strip(WHITE))
    return {code: "\n".join(lines) for code, lines in files.items()}


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    out = Path(arguments[0])
    for code, content in string_files(TABLE.read_text(encoding="utf-8")).items():
        target = out / code / "strings.txt"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(content, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
