// The real program under an X server, seen from outside as the player's desktop sees it: its palette
// window found by process id and title, its map state, its pixels, its CPU time and memory. Shared by the
// benchmarks that start the program (bench/palette_bench.sh runs them in an X session).
#pragma once

#include "bench/percentile.h"
#include "bench/process_memory.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qorvid::bench {

using Clock = std::chrono::steady_clock;

class XSession {
public:
    XSession() : display_(XOpenDisplay(nullptr))
    {
        if (!display_) throw std::runtime_error("no X display: run under bench/palette_bench.sh");
        // Qt creates and destroys helper windows of its own while the window tree is searched: a request on
        // such a window fails with BadWindow, which Xlib's default handler turns into the end of this process.
        otherErrors() = XSetErrorHandler(&ignoreVanishedWindows);
        root_ = DefaultRootWindow(display_);
        activeWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, root_, PropertyChangeMask | SubstructureNotifyMask);
    }
    ~XSession() { XCloseDisplay(display_); }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    Display* display() const { return display_; }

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

    // The color at the center of a window (the screen's center for the root window).
    unsigned long centerPixel(Window window)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes)) return 0;
        XImage* image = XGetImage(display_, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes,
                                  ZPixmap);
        if (!image) return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffffUL;
        XDestroyImage(image);
        return pixel;
    }

    Window root() const { return root_; }

    // Waits for the next event of the root window or its children, at most `timeout`.
    void waitForChange(std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == PropertyNotify || event.type == MapNotify || event.type == CreateNotify) return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    template <typename Condition>
    bool waitUntil(Condition condition, std::chrono::milliseconds timeout,
                   std::chrono::milliseconds poll = std::chrono::milliseconds(5))
    {
        const auto deadline = Clock::now() + timeout;
        while (!condition()) {
            if (Clock::now() > deadline) return false;
            waitForChange(poll);
        }
        return true;
    }

private:
    using ErrorHandler = int (*)(Display*, XErrorEvent*);
    static ErrorHandler& otherErrors()
    {
        static ErrorHandler handler = nullptr;
        return handler;
    }

    // A window that vanished is no longer searched; any other error goes to Xlib's handler.
    static int ignoreVanishedWindows(Display* display, XErrorEvent* error)
    {
        if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch)
            return 0;
        return otherErrors() ? otherErrors()(display, error) : 0;
    }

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

// The program (QORVID_BINARY) with its data directory in a temporary folder. It ends with this object,
// and with this process however that ends, so that no instance is left holding the hotkey.
class RunningProgram {
public:
    RunningProgram()
    {
        const char* binary = std::getenv("QORVID_BINARY");
        if (!binary) throw std::runtime_error("QORVID_BINARY names no program");
        binary_ = binary;
        dataDir_ = std::filesystem::temp_directory_path() / ("qorvid-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dataDir_);
        const pid_t parent = getpid();
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(0); // the benchmark ended before the line above
            setenv("QORVID_DATA_DIR", dataDir_.c_str(), 1);
            execl(binary_.c_str(), binary_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~RunningProgram()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::filesystem::remove_all(dataDir_);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }

    // Runs the program once more with `option` (such as "--hide"), which hands it to this instance.
    void send(const char* option) const
    {
        const pid_t sender = fork();
        if (sender == 0) {
            setenv("QORVID_DATA_DIR", dataDir_.c_str(), 1);
            execl(binary_.c_str(), binary_.c_str(), option, static_cast<char*>(nullptr));
            _exit(127);
        }
        waitpid(sender, nullptr, 0);
    }

    // CPU time (user and system) the program has used so far, in seconds.
    double cpuSeconds() const
    {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(file, line);
        // The fields after the command name, which is in parentheses and may hold spaces.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
        if (values.size() < 13) return 0;
        return static_cast<double>(std::stoull(values[11]) + std::stoull(values[12]))
            / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    // Resident memory of the program, in MiB.
    double residentMiB() const { return ::residentMiB(std::to_string(pid_)); }

private:
    std::string binary_;
    std::filesystem::path dataDir_;
    Clock::time_point started_;
    pid_t pid_ = 0;
};

inline double milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

} // namespace qorvid::bench
