// Runs the built quandrel-cli and checks what a script sees: exit status,
// standard output and standard error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/commands.h"
#include "commands/design_file.h"
#include "commands/ground_presets.h"
#include "commands/length_units.h"
#include "commands/program_state.h"
#include "model/integration_steps.h"
#include "platform/number_text.h"

namespace quandrel {
namespace {

using Lines = std::vector<std::string>;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string TempBase() {
    // ctest runs the tests of this program in parallel processes: the process id
    // keeps their files apart.
    static int runs = 0;
    return ::testing::TempDir() + "quandrel-cli-" + std::to_string(getpid()) + "-" +
           std::to_string(++runs);
}

// `environment` holds NAME=value assignments for the program's environment;
// `stdoutRedirection`, when given, sends stdout elsewhere than a file of the
// test's (`>/dev/full`, `>&-`), and `out` stays empty.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& environment = "",
              const std::string& stdoutRedirection = "") {
    const std::string base = TempBase();
    std::string command = "env " + environment + " " + Quoted(QUANDREL_CLI_PATH);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += stdoutRedirection.empty() ? " >" + Quoted(base + ".out") : " " + stdoutRedirection;
    command += " 2>" + Quoted(base + ".err");
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = FileText(base + ".out");
    run.err = FileText(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return run;
}

// Runs the program with stdout a pipe of one page whose reading end is closed
// once `bytesRead` bytes have come through it (at once for 0), with SIGPIPE
// at `sigpipe`: SIG_DFL as a script's pipeline leaves it, SIG_IGN as a shell
// that ignores it does. Output longer than the page and the bytes read cannot
// all have gone into the pipe before it closed.
CliRun RunCliIntoClosedPipe(const std::vector<std::string>& arguments, std::size_t bytesRead,
                            void (*sigpipe)(int)) {
    const std::string errPath = TempBase() + ".err";
    int ends[2];
    if (pipe(ends) != 0) return {};
    fcntl(ends[1], F_SETPIPE_SZ, 4096);
    if (bytesRead == 0) close(ends[0]);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGPIPE, sigpipe);
        if (bytesRead > 0) close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        if (std::freopen(errPath.c_str(), "w", stderr) == nullptr) _exit(127);
        std::vector<char*> argv{const_cast<char*>(QUANDREL_CLI_PATH)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(QUANDREL_CLI_PATH, argv.data());
        _exit(127);
    }
    close(ends[1]);
    if (bytesRead > 0) {
        std::vector<char> bytes(bytesRead);
        for (std::size_t got = 0; got < bytesRead;) {
            const ssize_t n = read(ends[0], bytes.data() + got, bytesRead - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        close(ends[0]);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = FileText(errPath);
    std::remove(errPath.c_str());
    return run;
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(CliEndToEnd, CommandsPrintTheMemoLines) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        Lines expected;
        const char* environment = "";
    } cases[] = {
        {"gain with the initial texts",
         {"gain"},
         {"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;",
          "Outer arc level: 0.78 dBi. DblClick here for efficiency."}},
        {"gain over ideal ground",
         {"gain", "--ideal", "--angle", "13"},
         {"Ga = 6.3953614 dBi;   Zre = 18.7984556 Ohm;",
          "Outer arc level: 8.05 dBi. DblClick here for efficiency."}},
        {"max-gain",
         {"max-gain"},
         {"Lopt = 0.4960512 lambda;   Ga = 1.0322884 dBi", "Outer arc level: 1.03 dBi"}},
        {"efficiency",
         {"efficiency"},
         {"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;", "Outer arc level: 0.78 dBi;",
          "Efficiency ( 0 - 20 ) = 14 %"}},
        {"max-efficiency",
         {"max-efficiency"},
         {"Lopt = 0.5147392 lambda;   Ga = 1.0279734 dBi", "Outer arc level: 1.03 dBi",
          "Efficiency ( 0 - 20 ) = 15 %"}},
        {"comma locale",
         {"gain", "--length", "0,25"},
         {"Ga = 0,6239991 dBi;   Zre = 18,7984556 Ohm;",
          "Outer arc level: 0,78 dBi. DblClick here for efficiency."},
         "LC_ALL=ru_RU.UTF-8"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments, row.environment);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, Joined(row.expected));
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliEndToEnd, MessagesGoAloneToStandardError) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string expectedMessage;
    } cases[] = {
        {"a rule",
         {"gain", "--angle", "90"},
         "Неверное значение угла (для реальной земли он должен быть >0, для идеальной >=0, и "
         "всегда <90 град)."},
        {"pattern fails like gain",
         {"pattern", "--length", "0"},
         "Неверное значение длины вибратора."},
        {"a search",
         {"max-gain", "--step", "1E-4"},
         "Максимум не найден. Попробуйте увеличить начальный шаг или искать его при другом угле "
         "возвышения."},
        // A search stops before a length the Length rule would refuse.
        {"a search beyond the longest length",
         {"max-gain", "--length", "999.9", "--step", "3", "--accuracy", "0.01", "--ideal"},
         "Максимум не найден. Попробуйте его искать при другом угле возвышения."},
        {"a search with an immense step",
         {"max-gain", "--step", "1e300"},
         "Максимум не найден. Попробуйте его искать при другом угле возвышения."},
        {"a sector search beyond the longest length",
         {"max-efficiency", "--length", "999.9", "--step", "3", "--accuracy", "0.01"},
         "Максимум не найден. Попробуйте его искать в другом секторе углов."},
        {"the sector",
         {"efficiency", "--from", "20"},
         "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)"},
        {"a floating-point fault", {"gain", "--eps", "1E200"}, "Floating point overflow"},
        {"an empty text after =", {"gain", "--length="}, "Неверное значение длины вибратора."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, row.expectedMessage + "\n");
    }
}

TEST(CliEndToEnd, UsageErrorsAndHelp) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string expectedFirstErrorLine;
    } cases[] = {
        {"unknown option", {"gain", "--bogus"}, "quandrel-cli: unknown option: --bogus"},
        {"an option of other commands",
         {"gain", "--from", "abc"},
         "quandrel-cli: --from is not an option of gain"},
        {"missing text", {"max-gain", "--step"}, "quandrel-cli: --step needs a value"},
        {"unknown command", {"plot"}, "quandrel-cli: unknown command: plot"},
        {"no command", {}, "quandrel-cli: no command given"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const Lines err = SplitLines(run.err);
        ASSERT_GE(err.size(), 2u);
        EXPECT_EQ(err[0], row.expectedFirstErrorLine);
        EXPECT_EQ(err[1].rfind("Usage: quandrel-cli COMMAND", 0), 0u);
    }
    const CliRun help = RunCli({"max-gain", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: quandrel-cli max-gain [OPTIONS]"), std::string::npos);
    EXPECT_NE(help.out.find("--accuracy 1E-5"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

// `grounds` lists the presets as the table holds them, and --ground NAME is
// the same as typing the preset's EPS and Sigma, under either separator.
TEST(CliEndToEnd, GroundPresetsAreListedAndTakenByName) {
    const CliRun json = RunCli({"grounds", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json listed = nlohmann::json::parse(json.out);
    EXPECT_EQ(listed.at("command"), "grounds");
    ASSERT_EQ(listed.at("grounds").size(), GroundPresets().size());
    for (std::size_t i = 0; i < GroundPresets().size(); ++i) {
        const GroundPreset& preset = GroundPresets()[i];
        const nlohmann::json& entry = listed.at("grounds").at(i);
        SCOPED_TRACE(preset.name);
        EXPECT_EQ(entry.at("name"), preset.name);
        EXPECT_EQ(entry.at("eps").get<double>(), preset.Eps());
        EXPECT_EQ(entry.at("sigma_s_per_m").get<double>(), preset.SigmaSPerM());
        EXPECT_EQ(entry.at("source"), preset.source);
        EXPECT_EQ(entry.size(), 4u);

        const CliRun byName = RunCli({"gain", "--ground", preset.name, "--format", "json"});
        const CliRun typed = RunCli(
            {"gain", "--eps", preset.epsText, "--sigma", preset.sigmaText, "--format", "json"});
        EXPECT_EQ(byName.status, 0) << byName.err;
        EXPECT_EQ(byName.out, typed.out);
    }
    const std::string comma = "LC_ALL=ru_RU.UTF-8";
    EXPECT_EQ(RunCli({"efficiency", "--ground=very-good-ground"}, comma).out,
              RunCli({"efficiency", "--eps", "20", "--sigma", "0,0303"}, comma).out);
    const Lines text = SplitLines(RunCli({"grounds"}, comma).out);
    ASSERT_EQ(text.size(), 1 + GroundPresets().size());
    EXPECT_EQ(text[0].rfind("name ", 0), 0u);
    EXPECT_EQ(text[10], "very-good-ground   20   0,0303         antenna modelling category");
    EXPECT_EQ(text[1],
              "sea-water          70   5              ITU-R P.527-3, Fig. 1 (0,01 to 30 MHz)");

    const CliRun unknown = RunCli({"gain", "--ground", "sand"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(SplitLines(unknown.err).at(0),
              "quandrel-cli: --ground: unknown ground 'sand' (one of " + GroundPresetNames() + ")");
}

// convert prints one length in the three units with the converter's digits,
// and in json every figure whole; what the converter refuses is its message.
TEST(CliEndToEnd, ConvertGivesTheConvertersFigures) {
    const CliRun quarter = RunCli({"convert", "--freq", "14", "--wavelengths", "0.25"});
    EXPECT_EQ(quarter.status, 0) << quarter.err;
    EXPECT_EQ(quarter.out, Joined({"f = 14.000 MHz;   lambda = 21.4142857 m",
                                   "L = 0.2500000 lambda = 5.3535714 m = 17.5642107 ft"}));
    const CliRun comma =
        RunCli({"convert", "--freq", "7,5", "--metres=9,9933333"}, "LC_ALL=ru_RU.UTF-8");
    EXPECT_EQ(comma.out, Joined({"f = 7,500 MHz;   lambda = 39,9733333 m",
                                 "L = 0,2500000 lambda = 9,9933333 m = 32,7865266 ft"}));

    const CliRun json = RunCli({"convert", "--freq", "7.1", "--feet", "33", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json.out);
    const auto expected =
        std::get<LengthConversion>(ConvertLength("7.1", "33", LengthUnit::Feet, '.'));
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"command", "freq_mhz", "wavelength_m", "metres",
                                              "feet", "wavelengths"}));
    EXPECT_EQ(object.at("command"), "convert");
    EXPECT_EQ(object.at("freq_mhz").get<double>(), 7.1);
    EXPECT_EQ(object.at("wavelength_m").get<double>(), expected.wavelengthM);
    EXPECT_EQ(object.at("metres").get<double>(), expected.length.metres);
    EXPECT_EQ(object.at("feet").get<double>(), 33);
    EXPECT_EQ(object.at("wavelengths").get<double>(), expected.length.wavelengths);

    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"convert", "--freq", "0", "--metres", "1"},
          {"convert", "--wavelengths", "-1"},
          {"convert", "--freq", "1E-300", "--wavelengths", "1E300"}}) {
        const CliRun run = RunCli(refused);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "Неправильные значения!\n");
    }
    const CliRun none = RunCli({"convert", "--freq", "14"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(SplitLines(none.err).at(0),
              "quandrel-cli: convert needs --metres, --feet or --wavelengths");
}

// Lengths given in metres or feet are the wavelengths the converter gives for
// them at --freq, turned into a text once before the rules read it: the same
// outcome as typing those wavelengths, and json's inputs say the unit.
TEST(CliEndToEnd, UnitsGiveTheWavelengthsOnceBeforeTheRules) {
    const auto wavelengths = [](const char* metres, double mhz) {
        return RoundTripText(WavelengthsFromMetres(*ParseNumber(metres, '.'), mhz));
    };
    const struct {
        std::vector<std::string> inMetres;
        std::vector<std::string> inWavelengths;
    } cases[] = {
        {{"gain", "--units", "m", "--length", "5.3", "--height", "6.4"},
         {"gain", "--length", wavelengths("5.3", 14), "--height", wavelengths("6.4", 14)}},
        {{"max-gain", "--units=m", "--freq", "7.1", "--step", "4", "--accuracy", "0.0004"},
         {"max-gain", "--freq", "7.1", "--step", wavelengths("4", 7.1), "--accuracy",
          wavelengths("0.0004", 7.1)}},
        {{"efficiency", "--units", "ft", "--length", "10", "--from", "5"},
         {"efficiency", "--length", wavelengths("3.048", 14), "--from", "5"}},
        {{"max-efficiency", "--units", "m", "--height", "30", "--freq", "21"},
         {"max-efficiency", "--height", wavelengths("30", 21), "--freq", "21"}},
        {{"pattern", "--units", "m", "--length", "10.7"},
         {"pattern", "--length", wavelengths("10.7", 14)}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.inMetres.front());
        const bool csv = row.inMetres.front() == "pattern";
        std::vector<std::string> inMetres = row.inMetres;
        std::vector<std::string> inWavelengths = row.inWavelengths;
        if (!csv) {
            for (auto* arguments : {&inMetres, &inWavelengths})
                arguments->insert(arguments->end(), {"--format", "json"});
        }
        const CliRun given = RunCli(inMetres);
        const CliRun typed = RunCli(inWavelengths);
        ASSERT_EQ(given.status, 0) << given.err;
        ASSERT_EQ(typed.status, 0) << typed.err;
        if (csv) {
            EXPECT_EQ(given.out, typed.out);
            continue;
        }
        nlohmann::ordered_json fromUnits = nlohmann::ordered_json::parse(given.out);
        const nlohmann::ordered_json asTyped = nlohmann::ordered_json::parse(typed.out);
        EXPECT_EQ(fromUnits.at("inputs").at("units"), row.inMetres.at(2) == "ft" ? "ft" : "m");
        fromUnits.at("inputs").erase("units");
        EXPECT_EQ(fromUnits, asTyped);
    }
    // Wavelengths named as the unit change nothing but the key.
    nlohmann::ordered_json named =
        nlohmann::ordered_json::parse(RunCli({"gain", "--units", "wl", "--format", "json"}).out);
    EXPECT_EQ(named.at("inputs").at("units"), "wl");
    named.at("inputs").erase("units");
    EXPECT_EQ(named, nlohmann::ordered_json::parse(RunCli({"gain", "--format", "json"}).out));

    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } refusals[] = {
        {{"gain", "--units", "m", "--length", "5", "--freq", "0"}, "Неверное значение частоты."},
        {{"gain", "--units", "ft", "--length", "abc"}, "Неверное значение длины вибратора."},
        {{"gain", "--units", "m", "--height", "-3"}, "Неверное значение высоты."},
        {{"gain", "--units", "m", "--length", "1E308", "--freq", "1E300"},
         "Неверное значение длины вибратора."},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.message);
        const CliRun run = RunCli(row.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, row.message + "\n");
    }
}

// --design FILE reads the fields' texts, the box and the sector from a design
// file, as typing them would; an option given beside it overrides its part.
TEST(CliEndToEnd, DesignGivesTheTextsOptionsOverride) {
    MainWindowTexts texts;
    texts.LField = "0.4960512";
    texts.DField = "25";  // raises the step count, as typing it would
    texts.ThetaField = "7";
    texts.EPSField = "4";
    texts.SigmaField = "0.001";
    texts.Step0Field = "5E-2";
    const std::string path = TempBase() + ".quandrel";
    std::ofstream(path) << DesignText(texts, 5, 35, '.');
    // The figures and the inputs read, whatever unit the lengths were given in.
    const auto json = [](const CliRun& run) {
        nlohmann::ordered_json object = nlohmann::ordered_json::parse(run.out);
        object.at("inputs").erase("units");
        return object;
    };

    const struct {
        const char* name;
        std::vector<std::string> withDesign;
        std::vector<std::string> typed;
        const char* environment = "";
    } cases[] = {
        {"its texts",
         {"efficiency", "--design", path},
         {"efficiency", "--length", "0.4960512", "--height", "25", "--angle", "7", "--eps", "4",
          "--sigma", "0.001", "--from", "5", "--to", "35"}},
        {"options beside it",
         {"max-efficiency", "--to", "60", "--design=" + path, "--angle", "8"},
         {"max-efficiency", "--length", "0.4960512", "--height", "25", "--angle", "8", "--eps", "4",
          "--sigma", "0.001", "--step", "5E-2", "--from", "5", "--to", "60"}},
        {"a ground beside it",
         {"gain", "--design", path, "--ground", "sea-water"},
         {"gain", "--length", "0.4960512", "--height", "25", "--angle", "7", "--eps", "70",
          "--sigma", "5"}},
        {"metres beside it",
         {"gain", "--design", path, "--units", "m", "--length", "10"},
         {"gain", "--length", RoundTripText(WavelengthsFromMetres(10, 14)), "--height", "25",
          "--angle", "7", "--eps", "4", "--sigma", "0.001"}},
        {"under a comma locale",
         {"pattern", "--design", path},
         {"pattern", "--length", "0,4960512", "--height", "25", "--angle", "7", "--eps", "4",
          "--sigma", "0,001"},
         "LC_ALL=ru_RU.UTF-8"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> withDesign = row.withDesign;
        std::vector<std::string> typed = row.typed;
        if (row.withDesign.front() != "pattern") {
            for (auto* arguments : {&withDesign, &typed})
                arguments->insert(arguments->end(), {"--format", "json"});
        }
        const CliRun fromDesign = RunCli(withDesign, row.environment);
        const CliRun fromOptions = RunCli(typed, row.environment);
        ASSERT_EQ(fromDesign.status, 0) << fromDesign.err;
        ASSERT_EQ(fromOptions.status, 0) << fromOptions.err;
        if (row.withDesign.front() == "pattern") {
            EXPECT_EQ(fromDesign.out, fromOptions.out);
        } else {
            EXPECT_EQ(json(fromDesign), json(fromOptions));
        }
    }
    std::remove(path.c_str());
}

// A file that is not a design is a message naming it and what is wrong, with
// status 1 and nothing computed; with json, an error object with its id.
TEST(CliEndToEnd, DesignThatIsNoneIsItsMessage) {
    const std::string missing = TempBase() + "-missing";
    const std::string later = TempBase() + ".quandrel";
    std::ofstream(later) << R"({"format": "quandrel-design", "version": 3})";
    const std::string numberField = TempBase() + ".quandrel";
    std::ofstream(numberField) << R"({"format": "quandrel-design", "version": 1,
                                       "fields": {"ThetaField": 13}})";
    const std::string junk = TempBase() + ".quandrel";
    std::ofstream(junk) << std::string("\x89PNG\r\n\x1a\n\0\0", 10);
    const struct {
        std::string path;
        std::string message;
        const char* id;
    } cases[] = {
        {"/dev/null", "/dev/null — не обычный файл, в нем не может быть проекта.",
         "design_not_a_file"},
        {::testing::TempDir(), ::testing::TempDir() + " — это папка, а не файл проекта.",
         "design_is_folder"},
        {missing, "Не удалось прочитать файл " + missing + ".", "design_unreadable"},
        {later,
         "Проект " + later +
             " записан в формате версии 3, более новой, чем может прочесть эта версия Quandrel.",
         "design_later_version"},
        {numberField, "Файл " + numberField + " не открыт: поле ThetaField в нем — не текст.",
         "design_field_not_text"},
        {junk, "Файл " + junk + " — не проект Quandrel: в нем не JSON.", "design_not_json"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        const CliRun text = RunCli({"gain", "--design", row.path});
        EXPECT_EQ(text.status, 1);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, row.message + "\n");
        const CliRun json = RunCli({"study", "--vary", "length=1:2:2", "--design", row.path,
                                    "--format", "json", "--lang", "en"});
        EXPECT_EQ(json.status, 1);
        EXPECT_EQ(json.out, "");
        const nlohmann::json error = nlohmann::json::parse(json.err).at("error");
        EXPECT_EQ(error.at("id"), row.id);
        EXPECT_NE(error.at("message").get<std::string>().find(row.path), std::string::npos);
    }
    // A name a terminal cannot show is written with its bytes escaped.
    const CliRun escaped = RunCli({"gain", "--design", "\x1b[2Jx"});
    EXPECT_EQ(escaped.err, "Не удалось прочитать файл \\x1b[2Jx.\n");
    for (const std::string& path : {later, numberField, junk}) std::remove(path.c_str());
}

// The CSV holds, to the last bit, the table the gain calculation builds.
TEST(CliEndToEnd, PatternRoundTripsTheTable) {
    for (const char* environment : {"", "LC_ALL=ru_RU.UTF-8"}) {
        SCOPED_TRACE(environment);
        const CliRun run = RunCli({"pattern"}, environment);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Lines rows = SplitLines(run.out);
        ASSERT_EQ(rows.size(), 1u + PatternPoints);
        EXPECT_EQ(rows[0], "angle_deg,gain_dbi,radius");
        EXPECT_EQ(rows[1], "0,-200,0");  // real ground: the horizon is at the floor

        ResetProgramState();
        const CommandOutcome outcome = GainCalculation({}, '.');
        const CommandResult* expected = std::get_if<CommandResult>(&outcome);
        ASSERT_TRUE(expected);
        for (int degree = 0; degree < PatternPoints; ++degree) {
            SCOPED_TRACE(rows[degree + 1]);
            std::istringstream row(rows[degree + 1]);
            std::string angle, gain, radius;
            std::getline(row, angle, ',');
            std::getline(row, gain, ',');
            std::getline(row, radius);
            EXPECT_EQ(angle, std::to_string(degree));
            EXPECT_EQ(std::strtod(gain.c_str(), nullptr), expected->gainsDbi[degree]);
            EXPECT_EQ(std::strtod(radius.c_str(), nullptr), expected->pattern[degree]);
        }
    }
}

// The height text raises the integration step count as typing it would: at
// 25 wavelengths to 1440, above the 180 the quarter wave there needs, which
// gives the same lines but not the same resistance to the last bit.
TEST(CliEndToEnd, HeightSetsTheIntegrationSteps) {
    MainWindowTexts tall;
    tall.DField = "25";
    ResetProgramState();
    IntegrationSteps = 1440;
    const CommandOutcome fineOutcome = GainCalculation(tall, '.');
    ResetProgramState();
    const CommandOutcome coarseOutcome = GainCalculation(tall, '.');
    const CommandResult* fine = std::get_if<CommandResult>(&fineOutcome);
    const CommandResult* coarse = std::get_if<CommandResult>(&coarseOutcome);
    ASSERT_TRUE(fine && coarse);
    ASSERT_NE(fine->figures.resistanceOhm, coarse->figures.resistanceOhm);

    const CliRun run = RunCli({"gain", "--height", "25", "--format", "json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out).at("resistance_ohm").get<double>(),
              fine->figures.resistanceOhm);
}

bool Shows(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

// The json of every command, parsed: its lines are the text output's, its
// figures round to the numbers the lines show, and every number reads back to
// the double the commands layer computed.
TEST(CliEndToEnd, JsonHoldsTheLinesAndTheFiguresBehindThem) {
    using nlohmann::json;
    const SectorTexts sector;
    MainWindowTexts comma;
    comma.LField = "0,3";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::function<CommandOutcome()> inProcess;
        bool search;
        bool efficiency;
        const char* environment = "";
    } cases[] = {
        {"gain", {"gain"}, [] { return GainCalculation({}, '.'); }, false, false},
        {"max-gain", {"max-gain"}, [] { return MaximumGainSearch({}, '.'); }, true, false},
        {"efficiency",
         {"efficiency"},
         [&] { return SectorEfficiencyCalculation({}, sector, '.'); },
         false,
         true},
        {"max-efficiency",
         {"max-efficiency"},
         [&] { return SectorOptimumSearch({}, sector, '.'); },
         true,
         true},
        {"pattern", {"pattern"}, [] { return GainCalculation({}, '.'); }, false, false},
        {"comma locale",
         {"gain", "--length", "0,3"},
         [&] { return GainCalculation(comma, ','); },
         false,
         false,
         "LC_ALL=de_DE.UTF-8"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = row.arguments;
        arguments.push_back("--format=json");
        const CliRun run = RunCli(arguments, row.environment);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const json object = json::parse(run.out);
        ResetProgramState();
        const CommandOutcome expected = row.inProcess();
        ASSERT_TRUE(std::holds_alternative<CommandResult>(expected));
        const CommandResult& result = std::get<CommandResult>(expected);
        const CommandFigures& figures = result.figures;
        const char separator = *row.environment ? ',' : '.';

        EXPECT_EQ(object.at("command"), row.arguments.front());
        EXPECT_EQ(object.at("lines").get<Lines>(), result.lines);
        const Lines lines = result.lines;
        EXPECT_EQ(object.at("gain_dbi").get<double>(), figures.gainDbi);
        EXPECT_TRUE(Shows(lines[0], FormatFixed(figures.gainDbi, 10, 7, separator) + " dBi"));
        EXPECT_EQ(object.at("max_gain_dbi").get<double>(), result.OuterArcLevel);
        EXPECT_TRUE(Shows(lines[1], FormatFixed(result.OuterArcLevel, 5, 2, separator) + " dBi"));
        EXPECT_EQ(object.at("resistance_ohm").get<double>(), figures.resistanceOhm);
        EXPECT_EQ(object.at("resistance_kind"), figures.resistanceKind);
        EXPECT_EQ(object.at("takeoff_deg").get<double>(), figures.pattern.takeoffDeg);
        EXPECT_EQ(object.at("beamwidth_deg"),
                  json({figures.pattern.beamwidthLowDeg, figures.pattern.beamwidthHighDeg}));
        EXPECT_EQ(object.at("inputs").at("length_wl").get<double>(), *row.environment ? 0.3 : 0.25);
        EXPECT_EQ(object.at("inputs").at("sigma_s_per_m").get<double>(), 5E-3);
        EXPECT_EQ(object.at("inputs").at("ideal"), false);
        EXPECT_EQ(object.at("inputs").contains("step_wl"), row.search);
        EXPECT_EQ(object.at("inputs").contains("to_deg"), row.efficiency);
        if (row.search) {
            EXPECT_EQ(object.at("length_wl").get<double>(), *figures.lengthWl);
            EXPECT_EQ(FormatFixed(object.at("length_wl").get<double>(), 10, 7, separator),
                      result.lengthText);
            EXPECT_EQ(object.at("passes").get<std::uint32_t>(), *figures.passes);
            EXPECT_EQ(object.at("inputs").at("accuracy_wl").get<double>(), 1E-5);
        } else {
            EXPECT_TRUE(Shows(lines[0], figures.resistanceKind + " = " +
                                            FormatFixed(figures.resistanceOhm, 12, 7, separator)));
            EXPECT_FALSE(object.contains("passes") || object.contains("length_wl"));
        }
        EXPECT_EQ(object.contains("efficiency_pct"), row.efficiency);
        if (row.efficiency) {
            EXPECT_EQ(object.at("efficiency_pct").get<double>(), *figures.efficiencyPct);
            EXPECT_TRUE(
                Shows(lines[2], FormatFixed(*figures.efficiencyPct, 3, 0, separator) + " %"));
            EXPECT_EQ(object.at("inputs").at("to_deg").get<double>(), 20);
        }
        EXPECT_EQ(object.contains("rows"), row.arguments.front() == std::string("pattern"));
        if (object.contains("rows")) {
            ASSERT_EQ(object.at("rows").size(), std::size_t(PatternPoints));
            for (int degree = 0; degree < PatternPoints; ++degree) {
                EXPECT_EQ(object.at("rows").at(degree),
                          json({degree, result.gainsDbi[degree], result.pattern[degree]}));
            }
        }
    }
}

TEST(CliEndToEnd, FormatsEachCommandTakes) {
    const struct {
        std::vector<std::string> arguments;
        int expectedStatus;
    } cases[] = {
        {{"gain", "--format", "text"}, 0},
        {{"pattern", "--format", "csv"}, 0},
        {{"gain", "--format", "csv"}, 2},
        {{"pattern", "--format", "text"}, 2},
        {{"gain", "--format", "json", "--format", "text"}, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.arguments[0] + " " + row.arguments[2]);
        EXPECT_EQ(RunCli(row.arguments).status, row.expectedStatus);
    }
    // A message still goes alone to stderr, as json too.
    const CliRun refused = RunCli({"gain", "--length", "0", "--format", "json"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "{\"command\":\"gain\",\"error\":{\"id\":\"length_rule\",\"field\":\"LField\","
              "\"message\":\"Неверное значение длины вибратора.\"}}\n");
}

// Every message a command can give, as the json object scripts read, in the
// language asked for: by --lang, else by QUANDREL_LANG, else Russian.
TEST(CliEndToEnd, MessagesAsJsonObjectsInEitherLanguage) {
    const struct {
        std::vector<std::string> arguments;
        MessageId expected;
    } cases[] = {
        {{"gain", "--length", "0"}, MessageId::LengthRule},
        {{"pattern", "--height", "-1"}, MessageId::HeightRule},
        {{"gain", "--angle", "90"}, MessageId::AngleRule},
        {{"efficiency", "--angle", "90"}, MessageId::AngleRuleMainPanel},
        {{"max-gain", "--accuracy", "0"}, MessageId::AccuracyRule},
        {{"max-efficiency", "--step", "0"}, MessageId::StepRule},
        {{"gain", "--eps", "1"}, MessageId::PermittivityRule},
        {{"gain", "--sigma", "-1"}, MessageId::ConductivityRule},
        {{"gain", "--freq", "0"}, MessageId::FrequencyRule},
        {{"efficiency", "--from", "90"}, MessageId::SectorStartRule},
        {{"max-efficiency", "--from", "20"}, MessageId::SectorEndRule},
        {{"max-gain", "--length", "1E-1", "--step", "-1E-1"}, MessageId::GainSearchOutOfRange},
        {{"max-gain", "--step", "1E-4"}, MessageId::GainSearchPassLimit},
        {{"max-efficiency", "--length", "1E-1", "--step", "-1E-1", "--from", "85", "--to", "90"},
         MessageId::SectorSearchOutOfRange},
        {{"max-efficiency", "--step", "1E-4"}, MessageId::SectorSearchPassLimit},
        {{"max-efficiency", "--length", "1E-200", "--height", "0", "--from", "60", "--to", "90"},
         MessageId::InvalidOperation},
        // The field at an angle in the zenith's zone, in its special form, over a total power
        // that vanishes.
        {{"max-gain", "--length", "1E-200", "--height", "0.25", "--angle", "89.9999"},
         MessageId::DivisionByZero},
        {{"gain", "--length", "1E-200", "--height", "0"}, MessageId::InvalidOperation},
        {{"gain", "--eps", "1E200"}, MessageId::Overflow},
        {{"study", "--vary", "length=0.1:1:3", "--sigma", "-1"}, MessageId::ConductivityRule},
    };
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* environment;
        Language expected;
    } languages[] = {
        {"the default", {}, "", Language::Russian},
        {"--lang en", {"--lang", "en"}, "", Language::English},
        {"QUANDREL_LANG=en", {}, "QUANDREL_LANG=en", Language::English},
        {"--lang ru over QUANDREL_LANG=en", {"--lang=ru"}, "QUANDREL_LANG=en", Language::Russian},
    };
    for (const auto& row : cases) {
        for (const auto& language : languages) {
            SCOPED_TRACE(row.arguments[0] + " " + row.arguments[1] + ", " + language.name);
            std::vector<std::string> arguments = row.arguments;
            arguments.insert(arguments.end(), language.options.begin(), language.options.end());
            const CliRun text = RunCli(arguments, language.environment);
            EXPECT_EQ(text.status, 1);
            EXPECT_EQ(text.err, MessageText(row.expected, language.expected) + std::string("\n"));
            arguments.insert(arguments.end(), {"--format", "json"});
            const CliRun json = RunCli(arguments, language.environment);
            EXPECT_EQ(json.status, 1);
            EXPECT_EQ(json.out, "");
            ASSERT_EQ(SplitLines(json.err).size(), 1u) << json.err;
            const char* field = MessageField(row.expected);
            EXPECT_EQ(
                nlohmann::json::parse(json.err),
                (nlohmann::json{{"command", row.arguments[0]},
                                {"error",
                                 {{"id", MessageKey(row.expected)},
                                  {"field", field ? nlohmann::json(field) : nlohmann::json()},
                                  {"message", MessageText(row.expected, language.expected)}}}}));
        }
    }
}

// The result lines and the help are the same in either language; a language
// the program does not have is a usage error, from either place.
TEST(CliEndToEnd, LanguagesChangeTheMessagesAlone) {
    const CliRun russian = RunCli({"max-efficiency", "--format", "json"});
    ASSERT_EQ(russian.status, 0);
    EXPECT_EQ(RunCli({"max-efficiency", "--format", "json", "--lang", "en"}).out, russian.out);
    EXPECT_EQ(RunCli({"gain", "--help"}, "QUANDREL_LANG=en").out, RunCli({"gain", "--help"}).out);
    const CliRun study = RunCli({"study", "--vary", "eps=1:2:2", "--lang", "en"});
    ASSERT_EQ(study.status, 0);
    EXPECT_EQ(SplitLines(study.out)[1], "1,,,,,,,EPS must be greater than 1.");
    const struct {
        std::vector<std::string> arguments;
        const char* environment;
        const char* expectedFirstErrorLine;
    } refused[] = {
        {{"gain", "--lang", "fr"}, "", "quandrel-cli: --lang is ru or en, not fr"},
        {{"gain", "--lang="}, "", "quandrel-cli: --lang is ru or en, not empty"},
        {{"gain"}, "QUANDREL_LANG=en_GB", "quandrel-cli: QUANDREL_LANG is ru or en, not en_GB"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.expectedFirstErrorLine);
        const CliRun run = RunCli(row.arguments, row.environment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(SplitLines(run.err).front(), row.expectedFirstErrorLine);
    }
    EXPECT_EQ(RunCli({"gain"}, "QUANDREL_LANG=").status, 0);
}

// Output that does not reach its destination is never reported as success:
// status 3 and one line on stderr, for the lines, the CSV and the help alike.
TEST(CliEndToEnd, OutputThatCannotBeWrittenFails) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* redirection;
        const char* reason;
    } cases[] = {
        {"full disk", {"gain"}, ">/dev/full", "No space left on device"},
        {"full disk, more than a buffer", {"pattern"}, ">/dev/full", "No space left on device"},
        {"full disk, help", {"--help"}, ">/dev/full", "No space left on device"},
        {"closed stdout", {"max-gain"}, ">&-", "Bad file descriptor"},
        {"closed pipe", {"pattern"}, nullptr, "Broken pipe"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = row.redirection ? RunCli(row.arguments, "", row.redirection)
                                           : RunCliIntoClosedPipe(row.arguments, 0, SIG_IGN);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err,
                  std::string("quandrel-cli: cannot write the output: ") + row.reason + "\n");
    }
}

// A reader that goes away after a few bytes (`| head -c 10`): under the
// default SIGPIPE disposition too, status 3 and the one line, not a death by
// the signal.
TEST(CliEndToEnd, AClosedPipeIsStatus3UnderTheDefaultSignalDisposition) {
    const std::vector<std::string> cases[] = {
        {"study", "--vary", "length=0.1:1:2000"},
        {"study", "--vary", "length=0.1:1:2000", "--format", "json"},
        {"pattern"},
        {"pattern", "--format", "json"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        const CliRun run = RunCliIntoClosedPipe(arguments, 10, SIG_DFL);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, "quandrel-cli: cannot write the output: Broken pipe\n");
    }
}

// quandrel-cli study: the CSV and json of a grid, the statuses, and each row
// against the single commands at that point.

const std::string Header =
    "gain_dbi,resistance_ohm,resistance_kind,max_gain_dbi,takeoff_deg,efficiency_pct,message";

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// The efficiency command's figures at a point, as a fresh quandrel-cli
// efficiency run computes them.
CommandFigures EfficiencyFiguresAt(const MainWindowTexts& texts) {
    ResetProgramState();
    RaiseIntegrationStepsForHeight(texts.DField, '.');
    const CommandOutcome outcome = SectorEfficiencyCalculation(texts, SectorTexts{}, '.');
    const CommandResult* result = std::get_if<CommandResult>(&outcome);
    EXPECT_TRUE(result);
    return result ? result->figures : CommandFigures{};
}

TEST(CliEndToEnd, StudyOneVariedInputAsCsvRowForRow) {
    for (const char* environment : {"", "LC_ALL=ru_RU.UTF-8"}) {
        SCOPED_TRACE(environment);
        const bool comma = *environment != '\0';
        const CliRun run = RunCli({"study", "--vary", comma ? "height=2,5:25:4" : "height=2.5:25:4",
                                   "--length", comma ? "0,3" : "0.3"},
                                  environment);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Lines lines = SplitLines(run.out);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "height," + Header);
        // The heights cross every step-count threshold: 180, 360, 720, 1440.
        const char* heights[] = {"2.5", "10", "17.5", "25"};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(heights[i]);
            const std::vector<std::string> fields = CsvFields(lines[i + 1]);
            ASSERT_EQ(fields.size(), 8u);
            EXPECT_EQ(fields[0], heights[i]);
            MainWindowTexts texts;
            texts.LField = "0.3";
            texts.DField = heights[i];
            const CommandFigures expected = EfficiencyFiguresAt(texts);
            EXPECT_EQ(std::stod(fields[1]), expected.gainDbi);
            EXPECT_EQ(std::stod(fields[2]), expected.resistanceOhm);
            EXPECT_EQ(fields[3], "Zre");
            EXPECT_EQ(std::stod(fields[4]), expected.pattern.maxGainDbi);
            EXPECT_EQ(std::stod(fields[5]), expected.pattern.takeoffDeg);
            EXPECT_EQ(std::stod(fields[6]), *expected.efficiencyPct);
            EXPECT_EQ(fields[7], "");
        }
    }
}

TEST(CliEndToEnd, StudyTwoVariedInputsAsJsonFirstSlowest) {
    const CliRun run = RunCli({"study", "--vary", "length=0.25:0.5:2", "--vary", "angle=0:30:3",
                               "--format", "json", "--from", "5", "--to", "35"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document.at("command"), "study");
    EXPECT_FALSE(document.at("inputs").contains("length_wl"));
    EXPECT_EQ(document.at("inputs").at("height_wl"), 0.3);
    EXPECT_EQ(document.at("inputs").at("from_deg"), 5.0);
    EXPECT_EQ(document.at("vary").at(1).at("name"), "angle");
    EXPECT_EQ(document.at("vary").at(1).at("count"), 3);
    const nlohmann::json& rows = document.at("rows");
    ASSERT_EQ(rows.size(), 6u);
    const double lengths[] = {0.25, 0.25, 0.25, 0.5, 0.5, 0.5};
    const double angles[] = {0, 15, 30, 0, 15, 30};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.at(i).at("length"), lengths[i]);
        EXPECT_EQ(rows.at(i).at("angle"), angles[i]);
        // The angle 0 is refused over real ground; the others have figures.
        EXPECT_EQ(rows.at(i).contains("message"), angles[i] == 0);
        if (angles[i] == 0) continue;
        // The figures are those of the efficiency command's json at the point.
        const CliRun single = RunCli({"efficiency", "--length", lengths[i] == 0.25 ? "0.25" : "0.5",
                                      "--angle", angles[i] == 15 ? "15" : "30", "--from", "5",
                                      "--to", "35", "--format", "json"});
        ASSERT_EQ(single.status, 0) << single.err;
        const nlohmann::json expected = nlohmann::json::parse(single.out);
        for (const char* key : {"gain_dbi", "resistance_ohm", "resistance_kind", "max_gain_dbi",
                                "takeoff_deg", "beamwidth_deg", "efficiency_pct"}) {
            EXPECT_EQ(rows.at(i).at(key), expected.at(key)) << key;
        }
        EXPECT_EQ(rows.at(i).size(), 9u);
    }
    EXPECT_EQ(rows.at(4).at("resistance_kind"), "Zrad");
    EXPECT_LT(rows.at(4).at("beamwidth_deg").at(0), rows.at(4).at("takeoff_deg"));
    EXPECT_GT(rows.at(4).at("beamwidth_deg").at(1), rows.at(4).at("takeoff_deg"));
}

// --fast: the same rows as the plain study, the figures within 1e-13 relative
// (the takeoff angle and the -3 dB interval the very same), as CSV and json.
TEST(CliEndToEnd, StudyFastIsThePlainStudyWithinTheBound) {
    const std::vector<std::string> grid = {"study", "--vary", "length=0.05:1:5", "--vary",
                                           "angle=0:60:4"};
    const auto close = [](double fast, double plain) {
        return std::fabs(fast - plain) <= 1e-13 * std::fmax(1.0, std::fabs(plain));
    };
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> arguments = grid;
        arguments.insert(arguments.end(), {"--format", format});
        const CliRun plain = RunCli(arguments);
        arguments.push_back("--fast");
        const CliRun fast = RunCli(arguments);
        ASSERT_EQ(fast.status, 0) << fast.err;
        EXPECT_EQ(fast.err, "");
        if (std::string(format) == "csv") {
            const Lines plainLines = SplitLines(plain.out);
            const Lines fastLines = SplitLines(fast.out);
            ASSERT_EQ(fastLines.size(), 21u);
            ASSERT_EQ(fastLines.size(), plainLines.size());
            EXPECT_EQ(fastLines[0], plainLines[0]);
            for (std::size_t i = 1; i < fastLines.size(); ++i) {
                const std::vector<std::string> f = CsvFields(fastLines[i]);
                const std::vector<std::string> p = CsvFields(plainLines[i]);
                ASSERT_EQ(f.size(), p.size()) << fastLines[i];
                // length, angle, then the figures (a refused point's empty) and
                // the message; the gain, resistance, maximum and efficiency
                // (columns 2, 3, 5, 7) may differ in their last digits.
                for (std::size_t k = 0; k < f.size(); ++k) {
                    const bool within = k == 2 || k == 3 || k == 5 || k == 7;
                    if (!within || p[k].empty() || f[k] == p[k]) {
                        EXPECT_EQ(f[k], p[k]) << fastLines[i];
                    } else {
                        EXPECT_TRUE(close(std::stod(f[k]), std::stod(p[k]))) << fastLines[i];
                    }
                }
            }
        } else {
            const nlohmann::json f = nlohmann::json::parse(fast.out).at("rows");
            const nlohmann::json p = nlohmann::json::parse(plain.out).at("rows");
            ASSERT_EQ(f.size(), 20u);
            ASSERT_EQ(f.size(), p.size());
            for (std::size_t i = 0; i < f.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(f.at(i).contains("message"), p.at(i).contains("message"));
                if (p.at(i).contains("message")) {
                    EXPECT_EQ(f.at(i).at("message"), p.at(i).at("message"));
                    continue;
                }
                EXPECT_EQ(f.at(i).at("takeoff_deg"), p.at(i).at("takeoff_deg"));
                EXPECT_EQ(f.at(i).at("beamwidth_deg"), p.at(i).at("beamwidth_deg"));
                EXPECT_EQ(f.at(i).at("resistance_kind"), p.at(i).at("resistance_kind"));
                for (const char* key :
                     {"gain_dbi", "resistance_ohm", "max_gain_dbi", "efficiency_pct"}) {
                    EXPECT_TRUE(close(f.at(i).at(key), p.at(i).at(key))) << key;
                }
            }
        }
    }
}

// The rows are written as they come from any number of threads, yet the
// output is the same byte for byte: on one thread, on more threads than
// points in flight, and on the one CPU a taskset mask leaves the process.
TEST(CliEndToEnd, StudyOutputDoesNotDependOnTheThreads) {
    const std::vector<std::string> grid = {"study", "--vary", "angle=0:30:7", "--vary",
                                           "height=0:25:300"};
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> arguments = grid;
        arguments.insert(arguments.end(), {"--format", format});
        const CliRun base = RunCli(arguments);
        ASSERT_EQ(base.status, 0) << base.err;
        const struct {
            const char* environment;
            std::vector<std::string> jobs;
        } runs[] = {{"", {"--jobs", "1"}}, {"", {"--jobs", "13"}}, {"taskset -c 0", {}}};
        for (const auto& run : runs) {
            SCOPED_TRACE(run.jobs.empty() ? run.environment : run.jobs.back());
            std::vector<std::string> withJobs = arguments;
            withJobs.insert(withJobs.end(), run.jobs.begin(), run.jobs.end());
            const CliRun other = RunCli(withJobs, run.environment);
            EXPECT_EQ(other.status, 0) << other.err;
            EXPECT_TRUE(other.out == base.out);
        }
    }
}

// The ground varied over the standard grounds: each row is the efficiency
// command's at that point with --ground, the varied column the ground's name;
// the json names the grounds of the axis.
TEST(CliEndToEnd, StudyOverTheStandardGrounds) {
    const CliRun all = RunCli({"study", "--vary", "ground"});
    ASSERT_EQ(all.status, 0) << all.err;
    const Lines lines = SplitLines(all.out);
    ASSERT_EQ(lines.size(), 1 + GroundPresets().size());
    EXPECT_EQ(lines[0], "ground," + Header);
    for (std::size_t i = 0; i < GroundPresets().size(); ++i) {
        const GroundPreset& preset = GroundPresets()[i];
        SCOPED_TRACE(preset.name);
        const std::vector<std::string> fields = CsvFields(lines[i + 1]);
        ASSERT_EQ(fields.size(), 8u);
        EXPECT_EQ(fields[0], preset.name);
        const CliRun single = RunCli({"efficiency", "--ground", preset.name, "--format", "json"});
        ASSERT_EQ(single.status, 0) << single.err;
        const nlohmann::json expected = nlohmann::json::parse(single.out);
        EXPECT_EQ(std::stod(fields[1]), expected.at("gain_dbi").get<double>());
        EXPECT_EQ(std::stod(fields[6]), expected.at("efficiency_pct").get<double>());
    }

    const CliRun named = RunCli({"study", "--vary", "height=0:1:2", "--vary",
                                 "ground=poor-ground,sea-water", "--format", "json"});
    ASSERT_EQ(named.status, 0) << named.err;
    const nlohmann::json document = nlohmann::json::parse(named.out);
    EXPECT_FALSE(document.at("inputs").contains("eps"));
    EXPECT_FALSE(document.at("inputs").contains("sigma_s_per_m"));
    EXPECT_EQ(document.at("vary").at(1),
              (nlohmann::json{
                  {"name", "ground"}, {"grounds", {"poor-ground", "sea-water"}}, {"count", 2}}));
    const nlohmann::json& rows = document.at("rows");
    ASSERT_EQ(rows.size(), 4u);
    const char* grounds[] = {"poor-ground", "sea-water", "poor-ground", "sea-water"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rows.at(i).at("ground"), grounds[i]);
}

TEST(CliEndToEnd, StudyARefusedPointIsARowWithItsMessage) {
    const CliRun run = RunCli({"study", "--vary", "eps=1:2:2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Lines lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "1,,,,,,,EPS должно быть больше 1.");
    EXPECT_EQ(CsvFields(lines[2]).size(), 8u);
    EXPECT_EQ(CsvFields(lines[2])[7], "");
}

TEST(CliEndToEnd, StudyStatusesOfRefusedInputsAndUsage) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int expectedStatus;
        std::string expectedFirstErrorLine;
    } cases[] = {
        {"a fixed input refused",
         {"study", "--vary", "length=0.1:1:3", "--sigma", "-1"},
         1,
         "Неверное значение Sigma."},
        {"the sector refused",
         {"study", "--vary", "length=0.1:1:3", "--from", "30", "--to", "20"},
         1,
         "Неверное значение конечного угла (должен быть >0, больше начального угла и <=90)"},
        {"no --vary", {"study"}, 2, "quandrel-cli: --vary is required"},
        {"three --vary",
         {"study", "--vary", "eps=2:3:2", "--vary", "sigma=0:1:2", "--vary", "freq=1:2:2"},
         2,
         "quandrel-cli: --vary is given once or twice"},
        {"one input twice",
         {"study", "--vary", "eps=2:3:2", "--vary", "eps=4:5:2"},
         2,
         "quandrel-cli: --vary: the two inputs must differ"},
        {"a form it cannot read",
         {"study", "--vary", "length=0.1:1"},
         2,
         "quandrel-cli: --vary length=0.1:1: wants NAME=FROM:TO:COUNT"},
        {"a count it cannot read",
         {"study", "--vary", "length=0.1:1:2.5"},
         2,
         "quandrel-cli: --vary length: COUNT must be a whole number from 1 to 1000000: 2.5"},
        {"too many points",
         {"study", "--vary", "length=0.1:1:1001", "--vary", "height=0:1:1000"},
         2,
         "quandrel-cli: --vary: a study has 1 to 1000000 points in all"},
        {"no threads",
         {"study", "--vary", "length=0.1:1:3", "--jobs", "0"},
         2,
         "quandrel-cli: --jobs is a whole number from 1 to 1024, not 0"},
        {"more threads than --jobs takes",
         {"study", "--vary", "length=0.1:1:3", "--jobs=1025"},
         2,
         "quandrel-cli: --jobs is a whole number from 1 to 1024, not 1025"},
        {"threads that are not a count",
         {"study", "--vary", "length=0.1:1:3", "--jobs", "+4"},
         2,
         "quandrel-cli: --jobs is a whole number from 1 to 1024, not +4"},
        {"an unknown format",
         {"study", "--vary", "length=0.1:1:3", "--format", "text"},
         2,
         "quandrel-cli: --format is csv or json, not text"},
        {"bytes a terminal cannot show",
         {"study", "--vary", "\x1b[31m=1:2:3"},
         2,
         "quandrel-cli: --vary: unknown input '\\x1b[31m' (one of length, height, angle, freq, "
         "eps, sigma, ground)"},
        {"a ground there is not",
         {"study", "--vary", "ground=sea-water,mud"},
         2,
         "quandrel-cli: --vary ground: unknown ground 'mud' (one of sea-water, wet-ground, "
         "fresh-water, medium-dry-ground, very-dry-ground, ice-minus-1c, ice-minus-10c, "
         "poor-ground, average-ground, very-good-ground)"},
        {"the ground and EPS",
         {"study", "--vary", "ground", "--eps", "5"},
         2,
         "quandrel-cli: --vary ground cannot be given with --eps"},
        {"the ground over ideal ground",
         {"study", "--vary", "ground", "--ideal"},
         2,
         "quandrel-cli: --vary ground cannot be given with --ideal"},
        {"the ground and Sigma varied",
         {"study", "--vary", "sigma=0:1:2", "--vary", "ground"},
         2,
         "quandrel-cli: --vary: the ground sets eps and sigma, which the other --vary varies"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CliRun run = RunCli(row.arguments);
        EXPECT_EQ(run.status, row.expectedStatus);
        EXPECT_EQ(run.out, "");
        const Lines err = SplitLines(run.err);
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err[0], row.expectedFirstErrorLine);
        EXPECT_EQ(err.size(), row.expectedStatus == 2 ? 3u : 1u);
    }
}

TEST(CliEndToEnd, StudyOutputThatCannotBeWrittenIsStatus3) {
    const CliRun run = RunCli({"study", "--vary", "length=0.1:1:3"}, "", ">/dev/full");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "quandrel-cli: cannot write the output: No space left on device\n");
}

// On a terminal the progress counts up to the whole grid and is wiped; the
// runs above, with stderr a file, show none.
TEST(CliEndToEnd, StudyProgressOnATerminal) {
    const std::string terminal = TempBase() + ".tty";
    const std::string command =
        "script -qec " +
        Quoted(Quoted(QUANDREL_CLI_PATH) + " study --vary length=0.1:1:50 >/dev/null") +
        " /dev/null >" + Quoted(terminal);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string shown = FileText(terminal);
    std::remove(terminal.c_str());
    EXPECT_NE(shown.find("\rstudy: 50 of 50 points\r\033[K"), std::string::npos) << shown;
}

}  // namespace
}  // namespace quandrel
