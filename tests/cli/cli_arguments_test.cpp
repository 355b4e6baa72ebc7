#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quandrel {
namespace {

using Arguments = std::vector<std::string>;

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
    ASSERT_EQ(parsed.kind, CliArguments::Kind::Run);
    const CliRequest& request = parsed.request;
    EXPECT_EQ(request.command, CliCommand::MaxEfficiency);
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
    const struct {
        const char* name;
        CliCommand command;
    } commands[] = {{"gain", CliCommand::Gain},
                    {"max-gain", CliCommand::MaxGain},
                    {"efficiency", CliCommand::Efficiency},
                    {"max-efficiency", CliCommand::MaxEfficiency},
                    {"pattern", CliCommand::Pattern}};
    for (const auto& row : commands) {
        SCOPED_TRACE(row.name);
        const CliArguments parsed = ParseCliArguments({row.name});
        ASSERT_EQ(parsed.kind, CliArguments::Kind::Run);
        EXPECT_EQ(parsed.request.command, row.command);
        EXPECT_EQ(parsed.request.texts.LField, "25E-2");
        EXPECT_EQ(parsed.request.texts.SigmaField, "5E-3");
        EXPECT_FALSE(parsed.request.texts.IdealGNDCheckBox);
        EXPECT_EQ(parsed.request.sector.Theta1Field, "20");
    }
}

TEST(CliArguments, HelpAndUsageErrors) {
    const struct {
        const char* name;
        Arguments arguments;
        CliArguments::Kind expectedKind;
        std::string expectedError;
    } cases[] = {
        {"help alone", {"--help"}, CliArguments::Kind::Help, ""},
        {"help after a command", {"gain", "--ideal", "--help"}, CliArguments::Kind::Help, ""},
        {"the text of an option is never an option",
         {"gain", "--length", "--help"},
         CliArguments::Kind::Run,
         ""},
        {"nothing", {}, CliArguments::Kind::UsageError, "no command given"},
        {"unknown command", {"plot"}, CliArguments::Kind::UsageError, "unknown command: plot"},
        {"option before the command",
         {"--ideal", "gain"},
         CliArguments::Kind::UsageError,
         "unknown command: --ideal"},
        {"unknown option",
         {"gain", "--len", "1"},
         CliArguments::Kind::UsageError,
         "unknown option: --len"},
        {"stray text", {"gain", "0.25"}, CliArguments::Kind::UsageError, "unknown option: 0.25"},
        {"missing text",
         {"gain", "--angle"},
         CliArguments::Kind::UsageError,
         "missing text after --angle"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliArguments parsed = ParseCliArguments(row.arguments);
        EXPECT_EQ(parsed.kind, row.expectedKind);
        EXPECT_EQ(parsed.error, row.expectedError);
    }
}

TEST(CliArguments, UsageListsEveryOptionWithItsDefault) {
    const std::string usage = CliUsage();
    for (const char* option :
         {"--length 25E-2", "--height 3E-1", "--angle 13", "--freq 14", "--eps 13", "--sigma 5E-3",
          "--step 1E-1", "--accuracy 1E-5", "--ideal", "--from 0", "--to 20", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace quandrel
