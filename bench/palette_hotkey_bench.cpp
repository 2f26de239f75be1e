// The global hotkey as the player feels it: the real program runs under an X server with a window manager
// (bench/palette_bench.sh starts both); the benchmark presses Ctrl+Shift+I like a keyboard (XTest) while
// the palette is hidden, and times until the palette is viewable and has the keyboard focus.
// QORVID_BINARY names the program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class XSession {
public:
    XSession() : display_(XOpenDisplay(nullptr))
    {
        if (!display_) throw std::runtime_error("no X display: run under bench/palette_bench.sh");
        root_ = DefaultRootWindow(display_);
        activeWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, root_, PropertyChangeMask);
    }
    ~XSession() { XCloseDisplay(display_); }

    // The top-level window of process `pid` named "Qorvid", or 0.
    Window windowOf(pid_t pid) { return search(root_, pid); }

    // The window that has the keyboard focus.
    Window focusedWindow()
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        return focus;
    }

    Window activeWindow() { return static_cast<Window>(propertyOf(root_, activeWindow_, XA_WINDOW)); }

    bool isViewable(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
    }

    void pressHotkey()
    {
        const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
        const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
        const KeyCode i = XKeysymToKeycode(display_, XK_i);
        for (const KeyCode key : {control, shift, i}) XTestFakeKeyEvent(display_, key, True, CurrentTime);
        XFlush(display_);
        for (const KeyCode key : {i, shift, control}) XTestFakeKeyEvent(display_, key, False, 10);
        XFlush(display_);
    }

    // Waits for the next change of a root property (such as the active window), at most `timeout`.
    void waitForRootChange(std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == PropertyNotify) return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    template <typename Condition>
    bool waitUntil(Condition condition, std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (!condition()) {
            if (Clock::now() > deadline) return false;
            waitForRootChange(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    Window search(Window window, pid_t pid)
    {
        if (ownerOf(window) == pid) {
            char* name = nullptr;
            if (XFetchName(display_, window, &name) && name) {
                const bool palette = std::string(name) == "Qorvid";
                XFree(name);
                if (palette) return window;
            }
        }
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) {
            for (unsigned int c = 0; c < count && !found; ++c) found = search(children[c], pid);
            if (children) XFree(children);
        }
        return found;
    }

    pid_t ownerOf(Window window) { return static_cast<pid_t>(propertyOf(window, wmPid_, XA_CARDINAL)); }

    // A window's property holding one 32-bit value (a long to Xlib), or 0 when it has none.
    unsigned long propertyOf(Window window, Atom property, Atom expectedType)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        unsigned long value = 0;
        if (XGetWindowProperty(display_, window, property, 0, 1, False, expectedType, &type, &format, &count, &after,
                               &data) == Success && data && count == 1)
            value = *reinterpret_cast<unsigned long*>(data);
        if (data) XFree(data);
        return value;
    }

    Display* display_;
    Window root_;
    Atom activeWindow_;
    Atom wmPid_;
};

// The program, with its data directory in a temporary folder, ended when the benchmark is done.
class RunningPalette {
public:
    RunningPalette()
    {
        const char* binary = std::getenv("QORVID_BINARY");
        if (!binary) throw std::runtime_error("QORVID_BINARY names no program");
        dataDir_ = std::filesystem::temp_directory_path() / ("qorvid-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dataDir_);
        pid_ = fork();
        if (pid_ == 0) {
            setenv("QORVID_DATA_DIR", dataDir_.c_str(), 1);
            execl(binary, binary, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~RunningPalette()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::filesystem::remove_all(dataDir_);
    }
    pid_t pid() const { return pid_; }

private:
    std::filesystem::path dataDir_;
    pid_t pid_ = 0;
};

double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// Each iteration hides the palette with the hotkey (untimed), then times the hotkey press that shows it
// until the palette is viewable and has the keyboard focus.
void HotkeyToShownWithFocus(benchmark::State& state)
{
    XSession x;
    RunningPalette program;
    Window palette = 0;
    if (!x.waitUntil([&] { return (palette = x.windowOf(program.pid())) != 0; }, std::chrono::seconds(30))
        || !x.waitUntil([&] { return x.activeWindow() == palette; }, std::chrono::seconds(10))) {
        state.SkipWithError("the palette never came up with focus");
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<double> samples;
    for (auto _ : state) {
        x.pressHotkey();
        if (!x.waitUntil([&] { return !x.isViewable(palette) && x.focusedWindow() != palette; },
                         std::chrono::seconds(5))) {
            state.SkipWithError("the hotkey did not hide the palette");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto start = Clock::now();
        x.pressHotkey();
        if (!x.waitUntil([&] { return x.isViewable(palette) && x.focusedWindow() == palette; },
                         std::chrono::seconds(5))) {
            state.SkipWithError("the hotkey did not show the palette with focus");
            return;
        }
        const auto elapsed = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        samples.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p90_ms"] = percentile(samples, 0.9);
}
BENCHMARK(HotkeyToShownWithFocus)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
