#!/usr/bin/env python3
"""The translation check on a small game of its own: every way the code asks for a key, and the
faults it must refuse. Run: python3 locale/test_check_table.py"""

import tempfile
import unittest
from pathlib import Path

import check_table

HEADER = "\tENGLISH SOURCE\tFRENCH\tGERMAN\tITALIAN\tSPANISH\n"
SOURCES = {
    "src/game/model/TipsManager.h": "static constexpr int TIP_COUNT = 2;\n",
    "src/game/hud/TutorialView.cpp": (
        'const STEPS = {{{"TUTORIAL0_0", false}, {"TUTORIAL0_1", true}}};\n'
        'std::string modeSuffix(bool desktop, bool pad) {\n'
        '    if (desktop) {\n        return "_DESKTOP";\n    }\n    return pad ? "_CONTROLLER" : "";\n}\n'),
    "src/game/model/DayTimes.h": 'static inline const std::string MORNING = "LEVEL_MORNING";\n',
    "src/screens/Board.cpp": (
        'auto a = hearth::getString("BTN_PLAY", true);\n'
        'auto b = hearth::getString(day2 ? "BTN_QUIT" : "VISIT_SHOP", true);\n'
        'auto c = hearth::getString("TIP_" + std::to_string(i));\n'
        'auto d = hearth::getString("SHOP_RANGE_" + range);\n'
        'auto e = hearth::getString(GameModel::timeOfDay());\n'
        'std::shared_ptr<Button> captioned(const char* key, const char* name) {\n'
        '    return make<Button>(hearth::Strings::getString(key), name);\n}\n'
        'auto f = captioned("BTN_CREDITS", "creditsButton");\n'
        'Analytics::event("GAME_STARTED");\n'
        'auto g = keyName("PAGE_UP");\n'),
    "src/game/model/ShopItemData.cpp": (
        'item->name = hearth::getString(key + "_TITLE");\n'
        'item->text = hearth::getString(key + "_UPGRADE" + suffix);\n'),
    "data/followers.xml": '<units><unit type="archer" range="long"/></units>\n',
    "data/store.xml": '<store><upgrade type="townPet" cost="1, 2" value="0, 1, 2" upgradeText="1,2"/></store>\n',
}
KEYS = ["BTN_PLAY", "BTN_QUIT", "VISIT_SHOP", "TIP_0", "TIP_1", "SHOP_RANGE_LONG", "LEVEL_MORNING", "BTN_CREDITS",
        "TUTORIAL0_0", "TUTORIAL0_1", "TUTORIAL0_1_DESKTOP", "TUTORIAL0_1_CONTROLLER", "TOWNPET_TITLE",
        "TOWNPET_DESC", "TOWNPET_STATS_TITLE", "TOWNPET_STATS_UNIT", "TOWNPET_UPGRADE1", "TOWNPET_UPGRADE2"]


def row(key, english=None, german=None):
    english = english or key.lower().replace("_", " ")
    return "\t".join([key, english, english + " fr", german or english + " de", english + " it", english + " es"])


class CheckTableTest(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory()
        self.project = Path(self._folder.name)
        for name, text in SOURCES.items():
            (self.project / name).parent.mkdir(parents=True, exist_ok=True)
            (self.project / name).write_text(text)
        self.rows = {key: row(key) for key in KEYS}
        self._saved = check_table.TABLE, check_table.KEY_LIST
        check_table.TABLE = self.project / "allTranslations.tsv"
        check_table.KEY_LIST = self.project / "KEYS.md"
        check_table.KEY_LIST.write_text("| key |\n|---|\n" + "".join(f"| `{key}` |\n" for key in KEYS))

    def tearDown(self):
        check_table.TABLE, check_table.KEY_LIST = self._saved
        self._folder.cleanup()

    def errors(self):
        check_table.TABLE.write_text(HEADER + "\n".join(self.rows.values()) + "\n")
        return check_table.check(self.project)[0]

    def test_a_table_with_every_asked_key_passes(self):
        self.assertEqual(self.errors(), [])
        warnings = check_table.check(self.project)[1]
        self.assertEqual(warnings, [])

    def test_each_way_of_asking_for_a_key_fails_without_it(self):
        # key: how the code asks for it
        for key in ["BTN_PLAY",  # a literal
                    "VISIT_SHOP",  # a choice of literals
                    "TIP_1",  # a prefix and the tips' count
                    "SHOP_RANGE_LONG",  # a prefix and the followers' data
                    "LEVEL_MORNING",  # a literal of a known family, handed round in a variable
                    "BTN_CREDITS",  # a literal handed to a function that looks its parameter up
                    "TUTORIAL0_1_CONTROLLER",  # a tutorial step's variant
                    "TOWNPET_UPGRADE2",  # a shop upgrade's upgradeText
                    "TOWNPET_STATS_UNIT"]:  # a shop upgrade's type
            with self.subTest(key=key):
                kept = self.rows.pop(key)
                errors = self.errors()
                self.rows[key] = kept
                self.assertTrue(any(error.startswith(key + " is asked for") for error in errors), errors)

    def test_a_missing_translation_fails(self):
        self.rows["BTN_PLAY"] = "\t".join(["BTN_PLAY", "Play", "Jouer", "", "Gioca", "Jugar"])
        self.assertIn("line 2 (BTN_PLAY): no GERMAN text", self.errors())

    def test_a_plain_space_before_a_french_sign_fails(self):
        self.rows["BTN_QUIT"] = "\t".join(["BTN_QUIT", "Quit?", "Quitter ?", "Beenden?", "Esci?", "¿Salir?"])
        self.rows["BTN_PLAY"] = "\t".join(["BTN_PLAY", "Play!", "Jouer\u00a0!", "Spielen!", "Gioca!", "¡Jugar!"])
        self.assertEqual(self.errors(),
                         ["line 3 (BTN_QUIT): the FRENCH text has a plain space before a sign; it takes a no-break space"])

    def test_a_text_too_long_for_a_box_that_does_not_shrink_fails(self):
        self.rows["TIP_0"] = row("TIP_0", "Tip.", "x" * 131)
        self.rows["TIP_1"] = row("TIP_1", "Tip.", "x" * 130)
        self.assertEqual(self.errors(), ["line 5 (TIP_0): the GERMAN text has 131 characters; its box holds 130"])

    def test_english_left_in_a_translation_fails_unless_the_word_is_shared(self):
        self.rows["BTN_QUIT"] = row("BTN_QUIT", "Quit", "Quit")
        self.rows["BTN_PLAY"] = row("BTN_PLAY", "Boss", "Boss")
        self.assertEqual(self.errors(), ["line 3 (BTN_QUIT): the GERMAN text is the English one"])

    def test_a_key_built_another_way_fails(self):
        board = self.project / "src/screens/Board.cpp"
        board.write_text(board.read_text() + 'auto h = hearth::getString("SOLO_" + name);\n')
        errors = self.errors()
        self.assertTrue(any("SOLO_" in error and "cannot follow" in error for error in errors), errors)

    def test_a_key_the_game_never_asks_for_is_a_warning(self):
        self.rows["BTN_UNUSED"] = row("BTN_UNUSED")
        check_table.KEY_LIST.write_text(check_table.KEY_LIST.read_text() + "| `BTN_UNUSED` |\n")
        self.assertEqual(self.errors(), [])
        self.assertIn("BTN_UNUSED is in the table but the game never asks for it",
                      check_table.check(self.project)[1])


if __name__ == "__main__":
    unittest.main()
