// A plug-in that takes its time to load: while PICTAVO_SLOW_MODULE_GATE names a folder, its loading makes the file
// "loading" there and waits until a file "go" appears (at most a minute).

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

struct SlowStart
{
    SlowStart()
    {
        const char* gate = std::getenv("PICTAVO_SLOW_MODULE_GATE");
        if (!gate || !*gate)
            return;
        const std::filesystem::path folder(gate);
        std::ofstream(folder / "loading").put('1');
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!std::filesystem::exists(folder / "go") && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

const SlowStart slowStart;

} // namespace
