#pragma once
/// The five string files, made from the one translation table that the translators keep
/// ("locale/allTranslations.tsv": a key, then English, French, German, Italian and Spanish, split by tabs). The
/// baker writes them into the application folder; a developer build can make them at start-up the same way.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hearth {

struct StringFile {
    std::string locale;  // "fr_FR"
    std::string text;
};

/// The files in the order they are written (fr_FR, de_DE, it_IT, es_ES, en_US). Each English entry becomes
/// "KEY = text"; a translation left empty is left out, so lookups fall through to the next language. Section and
/// spacer lines go unchanged into the four translations only. Lines are joined by line feeds, with none at the end.
std::vector<StringFile> makeStringFiles(std::string_view table);

/// Stops at the first line that the string files could not carry as written: a key or text holding "=" (the files
/// would cut the text there), a key given twice, a line with more columns than languages. The error names `name`
/// and the line.
void checkTranslationTable(std::string_view table, const std::string& name);

}  // namespace hearth
