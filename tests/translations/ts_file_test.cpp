#include "ts_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quandrel {
namespace {

// A translation file as lupdate writes it, around its contexts.
std::string TsFile(const std::string& contexts) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"ru\">\n" +
           contexts + "</TS>\n";
}

std::string Context(const std::string& name, const std::string& messages) {
    return "<context>\n    <name>" + name + "</name>\n" + messages + "</context>\n";
}

std::string Message(const std::string& source, const std::string& translation,
                    const std::string& extra = "") {
    return "    <message>\n        <source>" + source + "</source>\n" + extra + "        " +
           translation + "\n    </message>\n";
}

TEST(TsFile, ReadsEachMessageWithItsEntitiesDecoded) {
    const auto messages = ParseTsFile(TsFile(
        Context("quandrel::Message",
                Message("Угол &gt;0 и &lt;90 &amp; &apos;x&apos;",
                        "<translation>Angle &#x3e;0 &#60;90</translation>",
                        "        <comment>angle_rule</comment>\n") +
                    Message("Частота:", "<translation type=\"unfinished\"></translation>"))));
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 2u);
    EXPECT_EQ((*messages)[0].context, "quandrel::Message");
    EXPECT_EQ((*messages)[0].source, "Угол >0 и <90 & 'x'");
    EXPECT_EQ((*messages)[0].comment, "angle_rule");
    EXPECT_EQ((*messages)[0].translation, "Angle >0 <90");
    EXPECT_EQ((*messages)[0].type, "");
    EXPECT_EQ((*messages)[1].comment, "");
    EXPECT_EQ((*messages)[1].type, "unfinished");
    EXPECT_FALSE(ParseTsFile("<html><body>no translations</body></html>"));
}

// Each way a translation falls short is named with its text; a finished
// translation that keeps the source's places is none.
TEST(TsFile, NamesWhatKeepsTheTranslationFromBeingComplete) {
    const struct {
        const char* name;
        std::string translation;
        const char* fault;  // nullptr: complete
    } cases[] = {
        {"finished", "<translation>Points: %1 of %2</translation>", nullptr},
        {"places in another order", "<translation>%2 of them: %1</translation>", nullptr},
        {"none", "<translation type=\"unfinished\"></translation>", "not translated"},
        {"empty and closed", "<translation/>", "not translated"},
        {"unfinished", "<translation type=\"unfinished\">Points</translation>",
         "translation unfinished"},
        {"vanished", "<translation type=\"vanished\">Points: %1 of %2</translation>",
         "no longer in the sources"},
        {"obsolete", "<translation type=\"obsolete\">Points: %1 of %2</translation>",
         "no longer in the sources"},
        {"a place lost", "<translation>Points: %1</translation>",
         "translation with other %-places than the source"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto messages = ParseTsFile(
            TsFile(Context("quandrel::TStudyForm", Message("Точек: %1 из %2", c.translation))));
        ASSERT_TRUE(messages);
        const std::vector<std::string> faults = TranslationFaults(*messages);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty());
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0],
                      std::string("quandrel::TStudyForm: \"Точек: %1 из %2\": ") + c.fault);
        }
    }
}

// Only the context's current translations, as string literals that compile
// to the translation's text.
TEST(TsFile, MessageTableHoldsTheContextsCurrentTranslations) {
    const auto messages = ParseTsFile(TsFile(
        Context("quandrel::Message",
                Message("А", "<translation>Say &quot;a\\b&quot;</translation>",
                        "        <comment>a_rule</comment>\n") +
                    Message("Б", "<translation type=\"vanished\">Gone</translation>",
                            "        <comment>b_rule</comment>\n") +
                    Message("В", "<translation type=\"unfinished\"></translation>",
                            "        <comment>c_rule</comment>\n")) +
        Context("quandrel::TForm1", Message("Вычислить", "<translation>Calculate</translation>"))));
    ASSERT_TRUE(messages);
    std::ostringstream table;
    WriteMessageTable(table, {{"en", *messages}}, "quandrel::Message");
    const std::string text = table.str();
    EXPECT_NE(text.find(R"({"en", "a_rule", "Say \"a\\b\""},)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gone"), std::string::npos);
    EXPECT_EQ(text.find("c_rule"), std::string::npos);
    EXPECT_EQ(text.find("Calculate"), std::string::npos);
    EXPECT_NE(text.find("{nullptr, nullptr, nullptr},"), std::string::npos);
}

}  // namespace
}  // namespace quandrel
