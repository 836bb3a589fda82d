/*
 * Takes the run's own options off the command line and keeps their values for the tests. One table
 * of prefixes serves both the matching and the check for missing options. ReadPackageOptions has
 * to run before the getters are of use, since the strings they refer to are empty until then.
 */
#include "PackageUnderTest.h"

#include <cstdio>
#include <cstring>

namespace install {

namespace {

std::string g_setupExe;
std::string g_olderSetupExe;
std::string g_olderVersion;
std::string g_payloadFolder;

struct Option {
    const char* prefix;
    std::string* value;
};

const Option kOptions[] = {
    {"--setup=", &g_setupExe},
    {"--older-setup=", &g_olderSetupExe},
    {"--older-version=", &g_olderVersion},
    {"--payload=", &g_payloadFolder},
};

bool TakeOption(const char* argument) {
    for (const Option& option : kOptions) {
        const size_t length = std::strlen(option.prefix);
        if (std::strncmp(argument, option.prefix, length) != 0) continue;
        *option.value = argument + length;
        return true;
    }
    return false;
}

}  // namespace

bool ReadPackageOptions(int& argc, char** argv) {
    // The program's name stays at 0 and kept arguments move down over taken ones: {prog,
    // --setup=a, x} becomes {prog, x} with argc 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (!TakeOption(argv[i])) argv[kept++] = argv[i];
    }
    argc = kept;
    bool complete = true;
    for (const Option& option : kOptions) {
        // An option given without a value, such as a bare --setup=, counts as missing too.
        if (!option.value->empty()) continue;
        std::fprintf(stderr, "missing option %s\n", option.prefix);
        complete = false;
    }
    return complete;
}

const std::string& SetupExe() { return g_setupExe; }
const std::string& OlderSetupExe() { return g_olderSetupExe; }
const std::string& OlderVersion() { return g_olderVersion; }
const std::string& PayloadFolder() { return g_payloadFolder; }

}  // namespace install
