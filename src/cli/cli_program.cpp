#include "cli/cli_program.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "cli/cli_arguments.h"
#include "cli/cli_subcommand.h"
#include "cli/exit_status.h"
#include "cli/printable_text.h"
#include "cli/request_sources.h"

namespace quandrel {

namespace {

int UsageError(const std::string& error, const CliOutput& output) {
    output.err << "quandrel-cli: " << error << '\n' << CliUsageSummary();
    return ExitUsage;
}

int Run(const std::vector<std::string>& arguments, CliOutput output) {
    const CliArguments parsed = ParseCliArguments(arguments);
    switch (parsed.kind) {
        case CliArguments::Kind::PrintText:
            output.out << parsed.text;
            return ExitSuccess;
        case CliArguments::Kind::UsageError:
            return UsageError(parsed.error, output);
        case CliArguments::Kind::Run:
            break;
    }
    // --lang's value is one of the codes by now; QUANDREL_LANG's may be none.
    const std::optional<std::string> option =
        parsed.request.lang.empty() ? std::nullopt : std::optional(parsed.request.lang);
    const LanguageRequest language = RequestedLanguage(option);
    if (language.refusal) return UsageError(PrintableText(*language.refusal), output);
    output.language = language.language.value_or(Language::Russian);
    CliRequest request = parsed.request;
    if (const std::optional<int> failed = ApplyRequestSources(request, output)) return *failed;
    const std::vector<CliSubcommand>& subcommands = CliSubcommands();
    const auto subcommand =
        std::find_if(subcommands.begin(), subcommands.end(),
                     [&](const CliSubcommand& s) { return request.command == s.name; });
    return subcommand->run(request, output);
}

// Output that did not reach its destination is never reported as success.
// The stream keeps no reason: errno still holds the failed write's, as
// nothing between that write and this check sets it.
int CheckedStatus(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (!out) {
        const int reason = errno != 0 ? errno : EIO;
        err << "quandrel-cli: cannot write the output: " << std::strerror(reason) << '\n';
        err.flush();
        return ExitWriteFailure;
    }
    err.flush();
    return err ? status : ExitWriteFailure;
}

}  // namespace

int RunCliProgram(const std::vector<std::string>& arguments, char decimalSeparator,
                  std::ostream& out, std::ostream& err, bool errIsTerminal) {
    errno = 0;
    const int status = Run(arguments, {decimalSeparator, out, err, errIsTerminal});
    return CheckedStatus(status, out, err);
}

}  // namespace quandrel
