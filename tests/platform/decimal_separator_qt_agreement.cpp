// The table of separators against Qt's locale data itself, over every
// language code Qt takes with every territory it knows, the scripts it has
// data for, and the spellings the environment uses.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/decimal_separator.h"

namespace quandrel {
namespace {

// Qt returns the separator as a string. One that is not a single ASCII character, such as the
// Arabic decimal mark, becomes '.', so that the result fits in the one char compared with the
// table's.
char QtSeparator(const std::string& name) {
    const QString point = QLocale(QString::fromStdString(name)).decimalPoint();
    if (point.size() != 1 || point.front().unicode() >= 0x80) return '.';
    return static_cast<char>(point.front().unicode());
}

// Every string of `length` letters, in alphabetical order from `first`: 26^length of them.
std::vector<std::string> Codes(int length, char first) {
    std::vector<std::string> codes;
    int count = 1;
    for (int i = 0; i < length; ++i) count *= 26;
    for (int index = 0; index < count; ++index) {
        std::string code(length, first);
        // The index is read as a base-26 number whose lowest digit is the last letter: for length
        // 2 from 'a', 28 = 1 * 26 + 2 gives "bc".
        for (int i = length - 1, rest = index; i >= 0; --i, rest /= 26) {
            code[i] = static_cast<char>(first + rest % 26);
        }
        codes.push_back(code);
    }
    return codes;
}

std::vector<std::string> QtLanguages() {
    std::vector<std::string> languages;
    for (int length : {2, 3}) {
        for (const std::string& code : Codes(length, 'a')) {
            // Qt falls back to the C locale for a name it does not know, so a language of C drops
            // the candidate.
            if (QLocale(QString::fromStdString(code)).language() != QLocale::C) {
                languages.push_back(code);
            }
        }
    }
    return languages;
}

std::vector<std::string> QtTerritories() {
    std::vector<std::string> territories;
    for (const std::string& code : Codes(2, 'A')) {
        if (QLocale::codeToTerritory(QString::fromStdString(code)) != QLocale::AnyTerritory) {
            territories.push_back(code);
        }
    }
    for (int number = 0; number < 1000; ++number) {
        char code[8];
        // Numeric territory codes have three digits, so 1 is tried as "001".
        std::snprintf(code, sizeof code, "%03d", number);
        if (QLocale::codeToTerritory(QString::fromLatin1(code)) != QLocale::AnyTerritory) {
            territories.push_back(code);
        }
    }
    return territories;
}

TEST(DecimalSeparatorAgreesWithQt, EveryLanguageAndTerritory) {
    const std::vector<std::string> territories = QtTerritories();
    int mismatches = 0;
    for (const std::string& language : QtLanguages()) {
        std::vector<std::string> names{language, language + ".UTF-8"};
        for (const std::string& territory : territories) {
            names.push_back(language + "_" + territory);
        }
        const QLocale::Language id = QLocale(QString::fromStdString(language)).language();
        // Scripts come only from the locales Qt has data for. Those sharing a script add the same
        // language_script name again, so a mismatch there counts more than once.
        for (const QLocale& locale :
             QLocale::matchingLocales(id, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const std::string script = QLocale::scriptToCode(locale.script()).toStdString();
            const std::string territory =
                QLocale::territoryToCode(locale.territory()).toStdString();
            names.push_back(language + "_" + script);
            names.push_back(language + "-" + script + "-" + territory);
            names.push_back(language + "_" + territory + ".UTF-8@euro");
        }
        for (const std::string& name : names) {
            // The count rises only on a mismatch, as && stops at equal separators. The first 20
            // are reported by name; later ones still count towards the total checked at the end.
            if (DecimalSeparatorOfLocale(name) != QtSeparator(name) && ++mismatches <= 20) {
                ADD_FAILURE() << name << ": Qt gives '" << QtSeparator(name) << "'";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace quandrel
