#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_subcommand.h"

namespace quandrel {
namespace {

using Arguments = std::vector<std::string>;
using Kind = CliArguments::Kind;

TEST(CliArguments, CommandsAndOptions) {
    const CliArguments parsed = ParseCliArguments({"max-efficiency",
                                                   "--length",
                                                   "0,3",
                                                   "--height",
                                                   "25",
                                                   "--angle",
                                                   "0",
                                                   "--freq",
                                                   "7",
                                                   "--eps",
                                                   "4",
                                                   "--sigma",
                                                   "0",
                                                   "--step",
                                                   "-1E-1",
                                                   "--accuracy",
                                                   "1E-6",
                                                   "--ideal",
                                                   "--from",
                                                   "10",
                                                   "--to",
                                                   "30"});
    ASSERT_EQ(parsed.kind, Kind::Run) << parsed.error;
    const CliRequest& request = parsed.request;
    EXPECT_EQ(request.command, "max-efficiency");
    EXPECT_EQ(request.texts.LField, "0,3");
    EXPECT_EQ(request.texts.DField, "25");
    EXPECT_EQ(request.texts.ThetaField, "0");
    EXPECT_EQ(request.texts.FreqField, "7");
    EXPECT_EQ(request.texts.EPSField, "4");
    EXPECT_EQ(request.texts.SigmaField, "0");
    EXPECT_EQ(request.texts.Step0Field, "-1E-1");
    EXPECT_EQ(request.texts.AccuracyField, "1E-6");
    EXPECT_TRUE(request.texts.IdealGNDCheckBox);
    EXPECT_EQ(request.sector.Theta0Field, "10");
    EXPECT_EQ(request.sector.Theta1Field, "30");
}

TEST(CliArguments, DefaultsAreTheWindowsInitialTexts) {
    for (const char* command : {"gain", "max-gain", "efficiency", "max-efficiency", "pattern"}) {
        SCOPED_TRACE(command);
        const CliArguments parsed = ParseCliArguments({command});
        ASSERT_EQ(parsed.kind, Kind::Run) << parsed.error;
        EXPECT_EQ(parsed.request.command, command);
        EXPECT_EQ(parsed.request.texts.LField, "25E-2");
        EXPECT_EQ(parsed.request.texts.SigmaField, "5E-3");
        EXPECT_FALSE(parsed.request.texts.IdealGNDCheckBox);
        EXPECT_EQ(parsed.request.sector.Theta1Field, "20");
    }
}

// The conventions users type by habit, and a text that is an option's name
// or begins with a minus.
TEST(CliArguments, Conventions) {
    const struct {
        const char* name;
        Arguments arguments;
        std::string expectedLength;
        std::string expectedStep = "1E-1";
    } cases[] = {
        {"--option=value", {"gain", "--length=0,5"}, "0,5"},
        {"a negative text", {"max-gain", "--step", "-1E-1"}, "25E-2", "-1E-1"},
        {"a negative text after =", {"max-gain", "--step=-1E-1"}, "25E-2", "-1E-1"},
        {"-- ends the options", {"gain", "--length", "1", "--"}, "1"},
        {"an empty text, for the rules to refuse", {"gain", "--length", ""}, ""},
        {"an empty text after =", {"gain", "--length="}, ""},
        {"an empty text after = leaves the next argument alone",
         {"max-gain", "--length=", "--step", "-1E-1"},
         "",
         "-1E-1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliArguments parsed = ParseCliArguments(row.arguments);
        ASSERT_EQ(parsed.kind, Kind::Run) << parsed.error;
        EXPECT_EQ(parsed.request.texts.LField, row.expectedLength);
        EXPECT_EQ(parsed.request.texts.Step0Field, row.expectedStep);
    }
}

TEST(CliArguments, HelpAndVersionWhereverTheyStand) {
    const struct {
        const char* name;
        Arguments arguments;
        std::string expectedStart;
    } cases[] = {
        {"--help", {"--help"}, "Usage: quandrel-cli COMMAND [OPTIONS]"},
        {"-h", {"-h"}, "Usage: quandrel-cli COMMAND [OPTIONS]"},
        {"after a command", {"gain", "--ideal", "-h"}, "Usage: quandrel-cli gain [OPTIONS]"},
        {"before a wrong option", {"gain", "--help", "--bogus"}, "Usage: quandrel-cli gain"},
        {"after a wrong option", {"gain", "--bogus", "--help"}, "Usage: quandrel-cli gain"},
        {"--version", {"--version"}, "quandrel-cli 1.3.0\n"},
        {"--version with --help", {"--help", "--version"}, "quandrel-cli 1.3.0\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliArguments parsed = ParseCliArguments(row.arguments);
        ASSERT_EQ(parsed.kind, Kind::PrintText) << parsed.error;
        const std::size_t usage = parsed.text.find(row.expectedStart);
        EXPECT_NE(usage, std::string::npos) << parsed.text;
        if (row.expectedStart.back() == '\n') {
            EXPECT_EQ(parsed.text, row.expectedStart);
        }
    }
}

// The parser registers a command's options as it enters the command, and
// only those the arguments name unless they may ask for the help: the help is
// the same whether the command is named first or after an option of the
// program, and whatever options stand beside the help's.
TEST(CliArguments, CommandHelpWhereverTheCommandStands) {
    for (const CliSubcommand& subcommand : CliSubcommands()) {
        SCOPED_TRACE(subcommand.name);
        const CliArguments first = ParseCliArguments({subcommand.name, "--help"});
        for (const Arguments& arguments : {Arguments{"--bogus", subcommand.name, "--help"},
                                           Arguments{subcommand.name, "--format=json", "-h"},
                                           Arguments{subcommand.name, "--lang", "en", "-hx"}}) {
            const CliArguments later = ParseCliArguments(arguments);
            ASSERT_EQ(later.kind, Kind::PrintText) << later.error;
            EXPECT_EQ(later.text, first.text);
        }
    }
}

TEST(CliArguments, UsageErrors) {
    const struct {
        const char* name;
        Arguments arguments;
        std::string expectedError;
    } cases[] = {
        {"nothing", {}, "no command given"},
        {"unknown command", {"plot"}, "unknown command: plot"},
        {"option before the command",
         {"--ideal", "gain"},
         "the command comes first, before --ideal"},
        {"unknown option", {"gain", "--len", "1"}, "unknown option: --len"},
        {"unknown option with its text", {"gain", "--len=1", "-x"}, "unknown option: --len"},
        {"unknown short option", {"max-gain", "-x"}, "unknown option: -x"},
        {"an option of other commands",
         {"gain", "--from", "abc"},
         "--from is not an option of gain"},
        {"an option of other commands after =",
         {"pattern", "--step=1"},
         "--step is not an option of pattern"},
        {"an empty text after = of other commands",
         {"efficiency", "--accuracy="},
         "--accuracy is not an option of efficiency"},
        {"the study's option",
         {"max-gain", "--vary", "length=1:2:2"},
         "--vary is not an option of max-gain"},
        {"stray text", {"gain", "0.25"}, "unexpected argument: 0.25"},
        {"missing text", {"gain", "--angle"}, "--angle needs a value"},
        {"a required option not given", {"study", "--fast"}, "--vary is required"},
        {"missing format", {"gain", "--format"}, "--format needs a value"},
        {"unknown format", {"gain", "--format", "xml"}, "--format is text or json, not xml"},
        {"empty format", {"gain", "--format="}, "--format is text or json, not empty"},
        {"unknown format of the pattern",
         {"pattern", "--format=text"},
         "--format is csv or json, not text"},
        {"a value for the box", {"gain", "--ideal=maybe"}, "--ideal cannot be maybe"},
        {"a text twice", {"gain", "--angle", "5", "--angle=6"}, "--angle given more than once"},
        {"a box twice", {"gain", "--ideal", "--ideal"}, "--ideal given more than once"},
        {"a ground and its EPS",
         {"gain", "--eps", "4", "--ground", "sea-water"},
         "--ground cannot be given with --eps"},
        {"an unknown unit", {"gain", "--units", "km"}, "--units is wl, m or ft, not km"},
        {"two lengths to convert",
         {"convert", "--wavelengths", "1", "--feet=2"},
         "--feet cannot be given with --wavelengths"},
        {"a ground and its Sigma",
         {"study", "--vary", "length=1:2:2", "--ground=wet-ground", "--sigma", "1"},
         "--ground cannot be given with --sigma"},
        {"an option after --", {"gain", "--", "--ideal"}, "unexpected argument: --ideal"},
        {"bytes no terminal shows",
         {"gain", "\xff\xfe\x1b[2J\x7f"},
         "unexpected argument: \\xff\\xfe\\x1b[2J\\x7f"},
        {"printable UTF-8 stays", {"gain", "длина"}, "unexpected argument: длина"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliArguments parsed = ParseCliArguments(row.arguments);
        EXPECT_EQ(parsed.kind, Kind::UsageError);
        EXPECT_EQ(parsed.error, row.expectedError);
    }
}

TEST(CliArguments, CommandHelpListsEveryOptionWithItsDefault) {
    const std::string help = ParseCliArguments({"max-efficiency", "--help"}).text;
    for (const char* option :
         {"--length 25E-2", "--height 3E-1", "--angle 13", "--freq 14", "--eps 13", "--sigma 5E-3",
          "--step 1E-1", "--accuracy 1E-5", "--ideal", "--from 0", "--to 20", "-h,--help",
          "--format text|json", "Exit status: 0 success"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

// The options a help lists: the names that begin its lines.
std::set<std::string> HelpOptions(const std::string& help) {
    std::set<std::string> names;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  -", 0) != 0) continue;
        std::istringstream lineNames(line.substr(2, line.find(' ', 2) - 2));
        for (std::string name; std::getline(lineNames, name, ',');) names.insert(name);
    }
    return names;
}

// Each command takes the options of what it reads, and its help lists those
// alone; any other option is refused, naming it and the command.
TEST(CliArguments, EachCommandTakesItsOwnOptionsOnly) {
    const std::set<std::string> output = {"-h", "--help", "--format", "--lang"};
    const std::set<std::string> antenna = {"-h",       "--help",   "--format", "--lang", "--length",
                                           "--height", "--angle",  "--freq",   "--eps",  "--sigma",
                                           "--ideal",  "--ground", "--design"};
    const std::set<std::string> units = {"--units"};
    const std::set<std::string> lengths = {"--metres", "--feet", "--wavelengths"};
    const std::set<std::string> search = {"--step", "--accuracy"};
    const std::set<std::string> sector = {"--from", "--to"};
    const std::set<std::string> grid = {"--vary", "--fast", "--jobs"};
    const auto with = [](std::set<std::string> options,
                         std::initializer_list<std::set<std::string>> more) {
        for (const auto& part : more) options.insert(part.begin(), part.end());
        return options;
    };
    const struct {
        const char* command;
        std::set<std::string> expectedOptions;
    } cases[] = {
        {"gain", with(antenna, {units})},
        {"max-gain", with(antenna, {units, search})},
        {"efficiency", with(antenna, {units, sector})},
        {"max-efficiency", with(antenna, {units, search, sector})},
        {"pattern", with(antenna, {units})},
        {"study", with(antenna, {sector, grid})},
        {"grounds", output},
        {"convert", with(output, {{"--freq"}, lengths})},
    };
    const std::set<std::string> every = with(antenna, {units, search, sector, grid, lengths});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(HelpOptions(ParseCliArguments({row.command, "--help"}).text),
                  row.expectedOptions);
        for (const std::string& option : every) {
            if (row.expectedOptions.count(option) != 0) continue;
            const CliArguments parsed = ParseCliArguments({row.command, option, "1"});
            EXPECT_EQ(parsed.kind, Kind::UsageError) << option;
            EXPECT_EQ(parsed.error, option + " is not an option of " + row.command);
        }
    }
}

// One blank line between the sections of every help, never two.
TEST(CliArguments, HelpSectionsStandOneBlankLineApart) {
    std::vector<Arguments> requests = {{"--help"}};
    for (const CliSubcommand& subcommand : CliSubcommands()) {
        requests.push_back({subcommand.name, "--help"});
    }
    for (const Arguments& request : requests) {
        SCOPED_TRACE(request.front());
        const std::string help = ParseCliArguments(request).text;
        EXPECT_EQ(help.find("\n\n\n"), std::string::npos) << help;
        EXPECT_NE(help.find("\n\nOptions:\n"), std::string::npos) << help;
    }
    const std::string efficiency = ParseCliArguments({"efficiency", "--help"}).text;
    for (const char* section : {"\n\nFields (", "\n\nEfficiency sector ("}) {
        EXPECT_NE(efficiency.find(section), std::string::npos) << section;
    }
}

}  // namespace
}  // namespace quandrel
