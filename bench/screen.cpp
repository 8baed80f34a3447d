// Starts a program on the X server of DISPLAY and judges from screenshots of the whole screen, every 100 ms, when the
// screen stops filling with photographs, as a person sees it: a shot "fills" when blocks of 16 x 16 pixels that look
// like part of a photograph (many colours) came since the shot before, most of their pixels new. The pointer waits in
// the bottom right corner, where no tooltip of a photo opens. The screen stands still once it has shown photographs
// and QUIET ms have passed without any change at all: a program that is still at work, listing a large folder for
// one, may bring no photograph for many seconds while its names and counts keep changing, and it has not finished.
// Then it prints the time from the start to the last shot that filled, the time of the last change, the blocks of
// photographs on the screen, and the resident and proportional memory of the program's processes AFTER ms after the
// last change (from /proc/PID/smaps_rollup), and ends the program with its process group. A program that ends
// before its screen stood still has failed, and is not measured. With --keep, every shot that changed the screen is
// written to DIR as MS.ppm, to look at what the judgement saw, and the still screen at the end as 999999.ppm.
//
//   bench_screen [--quiet MS] [--after MS] [--limit MS] [--keep DIR] -- PROGRAM [ARGUMENTS...]

#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlock = 16;
/// Colours a block needs to count as part of a photograph: text, icons and frames have far fewer.
constexpr size_t kPhotoColours = 48;
/// Blocks of photographs that must come or change for a shot to fill the screen: an eighth of a small thumbnail.
constexpr int kFillingBlocks = 8;
constexpr auto kPeriod = std::chrono::milliseconds(100);

/// The children of a process, from the kernel's list of each of its threads.
std::vector<pid_t> Children(pid_t pid)
{
    std::vector<pid_t> children;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream list(tasks + '/' + entry->d_name + "/children");
            for (pid_t child; list >> child;)
                children.push_back(child);
        }
        closedir(dir);
    }
    return children;
}

std::string Name(pid_t pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

/// Rss and Pss in KiB of a process and all that it started, leaving out the session bus that the bench starts
/// some programs under.
void Memory(pid_t root, long& rss, long& pss, std::string& names)
{
    std::vector<pid_t> pending{root};
    std::set<pid_t> seen;
    while (!pending.empty()) {
        const pid_t pid = pending.back();
        pending.pop_back();
        if (!seen.insert(pid).second)
            continue;
        for (pid_t child : Children(pid))
            pending.push_back(child);
        const std::string name = Name(pid);
        if (name.rfind("dbus-", 0) == 0)
            continue;
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        bool counted = false;
        for (std::string line; std::getline(rollup, line);) {
            std::istringstream fields(line);
            std::string key;
            long kib = 0;
            fields >> key >> kib;
            if (key == "Rss:")
                rss += kib, counted = true;
            else if (key == "Pss:")
                pss += kib;
        }
        if (counted)
            names += (names.empty() ? "" : ",") + name;
    }
}

bool Take(xcb_connection_t* connection, xcb_window_t root, int width, int height, std::vector<uint32_t>& pixels)
{
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0, uint16_t(width), uint16_t(height), ~0u),
        nullptr);
    if (!image)
        return false;
    const size_t count = size_t(width) * height;
    const bool whole = size_t(xcb_get_image_data_length(image)) >= count * 4;
    if (whole) {
        pixels.resize(count);
        std::memcpy(pixels.data(), xcb_get_image_data(image), count * 4);
    }
    std::free(image);
    return whole;
}

/// Whether the block at column `bx` and row `by` holds as many colours as a piece of a photograph.
bool Photo(const std::vector<uint32_t>& pixels, int width, int bx, int by)
{
    std::array<uint32_t, kBlock * kBlock> colours;
    for (int y = 0; y < kBlock; ++y)
        for (int x = 0; x < kBlock; ++x)
            colours[y * kBlock + x] = pixels[size_t(by * kBlock + y) * width + bx * kBlock + x] & 0xffffffu;
    std::sort(colours.begin(), colours.end());
    return size_t(std::unique(colours.begin(), colours.end()) - colours.begin()) >= kPhotoColours;
}

int PhotoBlocks(const std::vector<uint32_t>& pixels, int width, int height)
{
    int blocks = 0;
    for (int by = 0; by < height / kBlock; ++by)
        for (int bx = 0; bx < width / kBlock; ++bx)
            blocks += Photo(pixels, width, bx, by);
    return blocks;
}

void Keep(const std::string& folder, double ms, const std::vector<uint32_t>& pixels, int width, int height)
{
    char name[32];
    std::snprintf(name, sizeof name, "/%06.0f.ppm", ms);
    std::FILE* file = std::fopen((folder + name).c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::vector<uint8_t> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = pixels[size_t(y) * width + x];
            row[3 * x] = uint8_t(pixel >> 16);
            row[3 * x + 1] = uint8_t(pixel >> 8);
            row[3 * x + 2] = uint8_t(pixel);
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    std::fclose(file);
}

/// Blocks of photographs in `now` that were not in `before` as they are now.
int Filled(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now, int width, int height)
{
    int filled = 0;
    for (int by = 0; by < height / kBlock; ++by)
        for (int bx = 0; bx < width / kBlock; ++bx) {
            int changed = 0;
            for (int y = 0; y < kBlock; ++y) {
                const size_t row = size_t(by * kBlock + y) * width + bx * kBlock;
                for (int x = 0; x < kBlock; ++x)
                    changed += now[row + x] != before[row + x];
            }
            filled += changed >= kBlock * kBlock / 2 && Photo(now, width, bx, by);
        }
    return filled;
}

} // namespace

int main(int argc, char** argv)
{
    long quietMs = 3000;
    long afterMs = 3000;
    long limitMs = 120000;
    std::string keep;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--quiet") == 0 && first + 1 < argc)
            quietMs = std::atol(argv[++first]);
        else if (std::strcmp(argv[first], "--limit") == 0 && first + 1 < argc)
            limitMs = std::atol(argv[++first]);
        else if (std::strcmp(argv[first], "--after") == 0 && first + 1 < argc)
            afterMs = std::atol(argv[++first]);
        else if (std::strcmp(argv[first], "--keep") == 0 && first + 1 < argc)
            keep = argv[++first];
        else
            break;
    }
    if (first >= argc - 1 || std::strcmp(argv[first], "--") != 0) {
        std::fprintf(stderr, "usage: bench_screen [--quiet MS] [--after MS] [--limit MS] [--keep DIR] -- "
                             "PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench_screen: no X server at DISPLAY\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const int width = screens.data->width_in_pixels;
    const int height = screens.data->height_in_pixels;

    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, int16_t(width - 1), int16_t(height - 1));
    xcb_flush(connection);
    std::vector<uint32_t> before;
    std::vector<uint32_t> now;
    if (!Take(connection, root, width, height, before)) {
        std::fprintf(stderr, "bench_screen: the screen cannot be read\n");
        return 1;
    }

    // The program leads a process group of its own, so that all it starts ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t program = 0;
    const auto start = Clock::now();
    if (posix_spawnp(&program, argv[first + 1], nullptr, &attributes, argv + first + 1, environ) != 0) {
        std::fprintf(stderr, "bench_screen: %s does not start\n", argv[first + 1]);
        return 1;
    }
    posix_spawnattr_destroy(&attributes);

    auto elapsedMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    // The last shot that filled the screen, and the last that changed it at all.
    double filledMs = -1;
    double changedMs = -1;
    // The memory at the first shot AFTER ms after the last change.
    bool measured = false;
    long rss = 0;
    long pss = 0;
    std::string names;
    bool still = false;
    bool unreadable = false;
    int status = 0;
    bool ended = false;
    for (auto next = start + kPeriod; elapsedMs() < double(limitMs); next += kPeriod) {
        std::this_thread::sleep_until(next);
        const double shotMs = elapsedMs();
        if (!Take(connection, root, width, height, now)) {
            unreadable = true;
            break;
        }
        if (now != before) {
            changedMs = shotMs;
            measured = false;
            const int filled = Filled(before, now, width, height);
            if (filled >= kFillingBlocks)
                filledMs = shotMs;
            if (!keep.empty()) {
                std::fprintf(stderr, "%.0f ms: changed, %d blocks filled\n", shotMs, filled);
                Keep(keep, shotMs, now, width, height);
            }
        }
        std::swap(before, now);
        if (filledMs >= 0 && !measured && shotMs - changedMs >= double(afterMs)) {
            rss = pss = 0;
            names.clear();
            Memory(program, rss, pss, names);
            measured = true;
        }
        if (filledMs >= 0 && measured && shotMs - changedMs >= double(quietMs)) {
            still = true;
            break;
        }
        if (waitpid(program, &status, WNOHANG) == program) {
            program = 0;
            ended = true;
            break;
        }
    }
    // `before` is the last shot.
    const int photoBlocks = PhotoBlocks(before, width, height);
    if (!keep.empty() && still)
        Keep(keep, 999999, before, width, height);
    if (program) {
        kill(-program, SIGTERM);
        for (int i = 0; i < 50 && waitpid(program, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(-program, SIGKILL);
        waitpid(program, nullptr, 0);
    }
    xcb_disconnect(connection);
    if (!still) {
        if (unreadable)
            std::fprintf(stderr, "bench_screen: the screen cannot be read\n");
        else if (ended && WIFSIGNALED(status))
            std::fprintf(stderr, "bench_screen: %s ended by signal %d before its screen stood still\n", argv[first + 1],
                         WTERMSIG(status));
        else if (ended)
            std::fprintf(stderr, "bench_screen: %s ended with status %d before its screen stood still\n",
                         argv[first + 1], WEXITSTATUS(status));
        else
            std::fprintf(stderr, "bench_screen: the screen %s\n",
                         filledMs < 0 ? "never showed photographs" : "did not stand still in time");
        return 1;
    }
    std::printf("filled_ms=%.0f changed_ms=%.0f photo_blocks=%d rss_mib=%.1f pss_mib=%.1f processes=%s\n", filledMs,
                changedMs, photoBlocks, double(rss) / 1024.0, double(pss) / 1024.0, names.c_str());
    return 0;
}
