// Draws on the X server of DISPLAY as a program whose window fills with photographs does, for the tests of the screen
// watcher. Its window lies at the top left of the screen, on the grid of the watcher's blocks.
//
//   screen_fixture late BUSY_MS MIB   a photograph at once; then for BUSY_MS a small counter that changes every
//                                     200 ms, as a program still listing a folder shows; then a second photograph,
//                                     with MIB MiB more memory in use; then waits
//   screen_fixture exit STATUS        a photograph at once; ends with STATUS 300 ms later
//   screen_fixture plain              a window of one colour; waits

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 256;
constexpr int kPhotoWidth = 160;
constexpr int kPhotoHeight = 128;

/// The memory that the second photograph comes with, kept where the compiler cannot leave it out.
char* volatile g_held = nullptr;

struct Window
{
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_pixmap_t pixmap = 0;
    xcb_gcontext_t context = 0;
    uint8_t depth = 0;
};

/// A window whose background is a pixmap, so that the server itself paints what is drawn into the pixmap.
Window Open()
{
    Window window;
    window.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(window.connection)) {
        std::fprintf(stderr, "screen_fixture: no X server at DISPLAY\n");
        std::exit(1);
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(window.connection)).data;
    window.depth = screen->root_depth;
    window.pixmap = xcb_generate_id(window.connection);
    xcb_create_pixmap(window.connection, window.depth, window.pixmap, screen->root, kWidth, kHeight);
    window.context = xcb_generate_id(window.connection);
    const uint32_t grey = 0x808080;
    xcb_create_gc(window.connection, window.context, window.pixmap, XCB_GC_FOREGROUND, &grey);
    const xcb_rectangle_t all{0, 0, kWidth, kHeight};
    xcb_poly_fill_rectangle(window.connection, window.pixmap, window.context, 1, &all);
    window.window = xcb_generate_id(window.connection);
    // Kept where it is put: the window manager neither moves nor frames it.
    const uint32_t values[] = {window.pixmap, 1};
    xcb_create_window(window.connection, window.depth, window.window, screen->root, 0, 0, kWidth, kHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT,
                      values);
    xcb_map_window(window.connection, window.window);
    xcb_flush(window.connection);
    return window;
}

void Show(const Window& window)
{
    xcb_clear_area(window.connection, 0, window.window, 0, 0, kWidth, kHeight);
    xcb_flush(window.connection);
}

/// Noise of many colours, which the watcher takes for a piece of a photograph, at column `x`.
void Photograph(const Window& window, int x, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(size_t(kPhotoWidth) * kPhotoHeight);
    for (uint32_t& pixel : pixels)
        pixel = random() & 0xffffffu;
    // Rows of at most 16 lines, which keeps each request well within the server's limit.
    for (int y = 0; y < kPhotoHeight; y += 16)
        xcb_put_image(window.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window.pixmap, window.context, kPhotoWidth, 16,
                      int16_t(x), int16_t(16 + y), 0, window.depth, kPhotoWidth * 16 * 4,
                      reinterpret_cast<const uint8_t*>(pixels.data() + size_t(y) * kPhotoWidth));
    Show(window);
}

/// A flat patch in one of two colours, as a changing count of files looks to the watcher.
void Counter(const Window& window, int step)
{
    const uint32_t colour = step % 2 ? 0x202020 : 0xe0e0e0;
    xcb_change_gc(window.connection, window.context, XCB_GC_FOREGROUND, &colour);
    const xcb_rectangle_t patch{16, 208, 48, 16};
    xcb_poly_fill_rectangle(window.connection, window.pixmap, window.context, 1, &patch);
    Show(window);
}

[[noreturn]] void Wait()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(60));
}

} // namespace

int main(int argc, char** argv)
{
    using namespace std::chrono;
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "late") == 0 && argc == 4) {
        const Window window = Open();
        Photograph(window, 16, 1);
        const auto busyUntil = steady_clock::now() + milliseconds(std::atol(argv[2]));
        for (int step = 0; steady_clock::now() < busyUntil; ++step) {
            Counter(window, step);
            std::this_thread::sleep_for(milliseconds(200));
        }
        const size_t held = size_t(std::atol(argv[3])) << 20;
        g_held = static_cast<char*>(std::malloc(held));
        if (g_held)
            std::memset(g_held, 1, held);
        Photograph(window, 192, 2);
        Wait();
    }
    if (std::strcmp(mode, "exit") == 0 && argc == 3) {
        const Window window = Open();
        Photograph(window, 16, 1);
        std::this_thread::sleep_for(milliseconds(300));
        xcb_disconnect(window.connection);
        return std::atoi(argv[2]);
    }
    if (std::strcmp(mode, "plain") == 0 && argc == 2) {
        Open();
        Wait();
    }
    std::fprintf(stderr, "usage: screen_fixture late BUSY_MS MIB | exit STATUS | plain\n");
    return 2;
}
