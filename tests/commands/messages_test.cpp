#include "commands/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commands/input_rules.h"

namespace quandrel {
namespace {

// Lower-case words joined by single underscores.
bool IsSnakeCase(const std::string& key) {
    return !key.empty() &&
           key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos &&
           key.front() != '_' && key.back() != '_' && key.find("__") == std::string::npos;
}

// Output that machines read names a message by its key: each key is its own,
// in snake_case, and every message has a text.
TEST(Messages, EachHasItsOwnKeyAndAText) {
    std::set<std::string> keys;
    for (int i = 0; i <= static_cast<int>(MessageId::Overflow); ++i) {
        const MessageId id = static_cast<MessageId>(i);
        SCOPED_TRACE(MessageKey(id));
        EXPECT_TRUE(IsSnakeCase(MessageKey(id)));
        EXPECT_TRUE(keys.insert(MessageKey(id)).second);
        EXPECT_NE(std::string(MessageText(id)), "");
    }
}

// A refusal names the field that was refused, in either wording.
TEST(Messages, ARefusalConcernsTheFieldRefused) {
    for (const InputField& field : InputFields()) {
        SCOPED_TRACE(field.objectName);
        MainWindowTexts texts;
        texts.*field.text = "x";
        for (AngleWording wording : {AngleWording::MainWindow, AngleWording::MainPanel}) {
            const InputCheck check = ApplyInputRules(texts, {field.rule}, wording, '.');
            ASSERT_TRUE(check.failure);
            EXPECT_STREQ(MessageField(*check.failure), field.objectName);
        }
    }
    const std::optional<MessageId> start = CheckSector({"x", "20"}, '.').failure;
    const std::optional<MessageId> end = CheckSector({"0", "x"}, '.').failure;
    ASSERT_TRUE(start && end);
    EXPECT_STREQ(MessageField(*start), "Theta0Field");
    EXPECT_STREQ(MessageField(*end), "Theta1Field");
}

// The design's messages name the file and what is wrong in it, in place of
// their %1 and %2, as the windows' arg() does; what is put in is not read for
// more marks.
TEST(Messages, TextWithTheFileAndWhatIsWrong) {
    EXPECT_EQ(
        MessageTextWith(MessageId::DesignFieldNotText, Language::Russian, "a.quandrel", "LField"),
        "Файл a.quandrel не открыт: поле LField в нем — не текст.");
    EXPECT_EQ(MessageTextWith(MessageId::DesignIsFolder, Language::English, "/tmp/%2"),
              "/tmp/%2 is a folder, not a design file.");
    EXPECT_EQ(MessageTextWith(MessageId::LengthRule, Language::Russian, "x"),
              MessageText(MessageId::LengthRule));
}

}  // namespace
}  // namespace quandrel
