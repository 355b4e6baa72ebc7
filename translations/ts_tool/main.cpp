// The translation files' tool for the build and its checks:
//   ts_tool check FILE.ts...
//     lists what keeps each file's translation from being complete; status 1
//     when anything does.
//   ts_tool sources FILE.ts
//     lists the source texts the file translates, one a line, sorted: the
//     context, the disambiguation and the text, between tabs.
//   ts_tool message-table OUTPUT.cpp CONTEXT FILE.ts...
//     writes the translations of CONTEXT's messages as C++, for the layers
//     that link no Qt.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ts_file.h"

namespace {

bool Read(const std::string& path, std::vector<quandrel::TsMessage>& messages) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const auto parsed = quandrel::ParseTsFile(text.str());
    if (!file || !parsed) {
        std::cerr << path << ": not a translation file that can be read\n";
        return false;
    }
    messages = *parsed;
    return true;
}

// "en" for .../quandrel_en.ts.
std::string LanguageCodeOf(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::size_t start = name.find('_') + 1;
    return name.substr(start, name.rfind(".ts") - start);
}

int Check(const std::vector<std::string>& paths) {
    bool complete = true;
    for (const std::string& path : paths) {
        std::vector<quandrel::TsMessage> messages;
        if (!Read(path, messages)) return 1;
        for (const std::string& fault : quandrel::TranslationFaults(messages)) {
            std::cout << path << ": " << fault << '\n';
            complete = false;
        }
    }
    return complete ? 0 : 1;
}

int Sources(const std::string& path) {
    std::vector<quandrel::TsMessage> messages;
    if (!Read(path, messages)) return 1;
    for (const std::string& line : quandrel::SourceLines(messages)) std::cout << line << '\n';
    return 0;
}

// Written beside the output and moved over it whole, so that a failed run
// leaves no half-written source for the next build to take as current.
int MessageTable(const std::string& output, const std::string& context,
                 const std::vector<std::string>& paths) {
    std::vector<quandrel::TsLanguage> languages;
    for (const std::string& path : paths) {
        languages.push_back({LanguageCodeOf(path), {}});
        if (!Read(path, languages.back().messages)) return 1;
    }
    const std::string partial = output + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        quandrel::WriteMessageTable(out, languages, context);
        out.flush();
        if (!out) {
            std::cerr << partial << ": cannot be written\n";
            return 1;
        }
    }
    if (std::rename(partial.c_str(), output.c_str()) != 0) {
        std::cerr << output << ": cannot be written\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 2 && arguments[0] == "check") {
        return Check({arguments.begin() + 1, arguments.end()});
    }
    if (arguments.size() == 2 && arguments[0] == "sources") return Sources(arguments[1]);
    if (arguments.size() >= 4 && arguments[0] == "message-table") {
        return MessageTable(arguments[1], arguments[2], {arguments.begin() + 3, arguments.end()});
    }
    std::cerr << "usage: ts_tool check FILE.ts...\n"
                 "       ts_tool sources FILE.ts\n"
                 "       ts_tool message-table OUTPUT.cpp CONTEXT FILE.ts...\n";
    return 2;
}
