#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

#include "ui/display_check.h"
#include "ui/program.h"

namespace {

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Gain, elevation pattern and best length of a vertical antenna over ground.\n"
        "quandrel-cli gives the same results to scripts."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version need no display: they are answered before the windows'
// application starts. Everything else is left to it (Qt's own options).
std::optional<int> AnswerWithoutDisplay(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUANDREL_VERSION));
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("quandrel %s\n", QUANDREL_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv)) return *status;
    const auto application = quandrel::StartApplicationOrExit(argc, argv);
    {
        // Qt's own options are gone from the arguments now; any other is refused.
        QCommandLineParser parser;
        DescribeOptions(parser);
        parser.process(QCoreApplication::arguments());
    }
    quandrel::Program program;
    program.Show();
    return QApplication::exec();
}
