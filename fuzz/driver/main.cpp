// Runs a fuzz target once over each file that its arguments name, or that the folders they name hold. A folder that
// does not exist holds nothing. Stands in for libFuzzer's own main in the builds without it, and fails as libFuzzer
// would on what fuzzing finds besides crashes: an input that takes too long, or one that makes the process's memory
// grow past a limit.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr unsigned kSecondsPerInput = 20;
constexpr long kLargestPeakMebibytes = 1024;

std::string g_current;

void OnAlarm(int)
{
    static const char message[] = "an input took too long\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

/// The largest resident set so far, in MiB.
long PeakMebibytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6)) / 1024;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path argument(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(argument, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument, error)) {
                if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                    inputs.push_back(entry.path());
            }
        } else if (std::filesystem::is_regular_file(argument, error)) {
            inputs.push_back(argument);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    std::signal(SIGALRM, OnAlarm);
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s (%zu bytes)\n", input.c_str(), bytes.size());
        alarm(kSecondsPerInput);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        alarm(0);
        if (const long peak = PeakMebibytes(); peak > kLargestPeakMebibytes) {
            std::fprintf(stderr, "the memory of the process grew to %ld MiB\n", peak);
            return 1;
        }
    }
    std::fprintf(stderr, "%zu inputs read\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
