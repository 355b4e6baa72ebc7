#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

#include "commands/language.h"
#include "ui/display_check.h"
#include "ui/program.h"

namespace {

// The arguments could not be read, as quandrel-cli says it too.
constexpr int ExitUsage = 2;

const QString LanguageOption = QStringLiteral("lang");

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Gain, elevation pattern and best length of a vertical antenna over ground.\n"
        "quandrel-cli gives the same results to scripts."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({LanguageOption,
                      QStringLiteral("The windows' language for this start: en or ru (also "
                                     "QUANDREL_LANG; else the one chosen in the menu, Russian "
                                     "at first)."),
                      QStringLiteral("code")});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A design file (.quandrel) to open at start."),
                                 QStringLiteral("[file]"));
}

// The options Qt's application reads itself (QGuiApplication's,
// QApplication's and the X11 platform's), in the forms it takes them:
// "-platform xcb", "--style=fusion", "-reverse". The arguments are checked
// before the display is opened with these accepted, so that only what
// neither Qt nor the program reads is refused there.
void AcceptQtOptions(QCommandLineParser& parser) {
    static const char* const withValue[] = {
        "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon",  "qwindowtitle",       "session",       "style",  "stylesheet",
        "display",      "geometry",           "name",          "title",  "visual",
        "qmljsdebugger"};
    static const char* const flags[] = {"reverse", "widgetcount", "nograb",
                                        "dograb",  "qdevel",      "testability"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void RefuseArguments(const QString& why) {
    std::fprintf(stderr, "quandrel: %s\nRun 'quandrel --help' for the options.\n",
                 why.toLocal8Bit().constData());
}

// The language --lang or QUANDREL_LANG asks for; a usage error where the value
// names none.
std::optional<quandrel::LanguageRequest> ReadLanguage(const QCommandLineParser& parser) {
    std::optional<std::string> option;
    if (parser.isSet(LanguageOption)) option = parser.value(LanguageOption).toStdString();
    quandrel::LanguageRequest request = quandrel::RequestedLanguage(option);
    if (request.refusal) {
        RefuseArguments(QString::fromStdString(*request.refusal));
        return std::nullopt;
    }
    return request;
}

// --help, --version, an option neither the program nor Qt reads and a
// language that cannot be had need no display: they are answered before the
// windows' application starts. Qt's own options are left to it.
std::optional<int> AnswerWithoutDisplay(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUANDREL_VERSION));
    QCommandLineParser parser;
    DescribeOptions(parser);
    AcceptQtOptions(parser);
    const bool read = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("quandrel %s\n", QUANDREL_VERSION);
        return 0;
    }
    if (!read) {
        RefuseArguments(parser.errorText());
        return ExitUsage;
    }
    if (!ReadLanguage(parser)) return ExitUsage;
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv)) return *status;
    const auto application = quandrel::StartApplicationOrExit(argc, argv);
    // Qt's own options are gone from the arguments now; any other is refused.
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        RefuseArguments(parser.errorText());
        return ExitUsage;
    }
    const QStringList designs = parser.positionalArguments();
    if (designs.size() > 1) {
        RefuseArguments(QStringLiteral("one design file at most, not %1").arg(designs.size()));
        return ExitUsage;
    }
    quandrel::Program program(ReadLanguage(parser)->language);
    program.Show();
    if (!designs.isEmpty()) program.OpenDesignOnceShown(designs.first());
    return QApplication::exec();
}
