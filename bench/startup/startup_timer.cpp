// Start to first visible window, for the program, for an empty Qt main window and for any
// further yardsticks, turn about under the same X server (Xvfb, no window manager): each run
// is timed from the fork to the MapNotify of its first ordinary top-level window, and to its
// first frame (the window's centre no longer shows the empty screen); then its resident size
// is read once it has painted, and it is ended. Medians are printed, and the ratios of the
// map times.
//
//   startup_timer <runs> <program> <empty window> [<name>=<yardstick window> ...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string name;
    long long value = -1;
    while (status >> name) {
        if (name == "VmRSS:" && status >> value) return value;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

struct Run {
    double seconds = -1;
    double frameSeconds = -1;  // -1 when no frame was seen
    long long kilobytes = -1;
};

unsigned long PixelAt(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

// Waits up to `limit` for a MapNotify of a top-level window that is not a menu or tip.
bool WaitForMap(Display* display, Clock::time_point limit, Window& mapped) {
    const int fd = ConnectionNumber(display);
    while (Clock::now() < limit) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = event.xmap.window;
                return true;
            }
        }
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait = {0, 2000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
    return false;
}

// Waits up to `limit` for the centre of `window` to show something else than `empty`.
bool WaitForFrame(Display* display, Window window, unsigned long empty, Clock::time_point limit) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    const int x = attributes.x + attributes.width / 2;
    const int y = attributes.y + attributes.height / 2;
    while (Clock::now() < limit) {
        if (PixelAt(display, x, y) != empty) return true;
        usleep(250);
    }
    return false;
}

Run TimeOne(Display* display, const char* path, const std::string& home, unsigned long empty) {
    XSync(display, True);  // nothing left over from the run before
    // No tip of the day: a dialog over the window would weigh on its resident size.
    std::system(("mkdir -p '" + home + "/config/Voliform'").c_str());
    std::ofstream(home + "/config/Voliform/parameters.conf") << "[General]\nTips=0\n";
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // A fresh user each time: no settings, no journal of a run before, no tips.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run;
    if (pid < 0) return run;
    Window mapped = 0;
    if (WaitForMap(display, start + std::chrono::seconds(20), mapped)) {
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (WaitForFrame(display, mapped, empty, start + std::chrono::seconds(20)))
            run.frameSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The resident size once the first paint and the activation are done.
        usleep(400000);
        run.kilobytes = ResidentKilobytes(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return run;
}

template <typename T>
T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

struct Timed {
    std::string name;
    const char* path;
    std::vector<double> seconds;
    std::vector<double> frameSeconds;
    std::vector<long long> kilobytes;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <runs> <program> <empty window> [<name>=<yardstick window> ...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Timed> timed = {{"program", argv[2], {}, {}, {}},
                                {"empty window", argv[3], {}, {}, {}}};
    for (int i = 4; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (!equals) {
            std::fprintf(stderr, "startup_timer: %s is not <name>=<window>\n", argv[i]);
            return 2;
        }
        timed.push_back({std::string(argv[i], static_cast<std::size_t>(equals - argv[i])),
                         equals + 1,
                         {},
                         {},
                         {}});
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_timer: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    char folder[] = "/tmp/voliform_startup_XXXXXX";
    if (!mkdtemp(folder)) return 1;
    // The empty screen, as no window covers it yet.
    const unsigned long empty = PixelAt(display, 0, 0);
    const int count = static_cast<int>(timed.size());
    // One warm-up of each, so that none pays alone for the first load from disc; each round
    // starts with another of them, so that none always follows the same one.
    for (int k = -1; k < runs; ++k) {
        for (int j = 0; j < count; ++j) {
            Timed& t = timed[(j + k + 1) % count];
            const std::string home = std::string(folder) + "/run" + std::to_string(k + 1) + "_" +
                                     std::to_string(&t - timed.data());
            const Run run = TimeOne(display, t.path, home, empty);
            if (run.seconds < 0) {
                std::fprintf(stderr, "startup_timer: %s showed no window\n", t.path);
                return 1;
            }
            if (k < 0) continue;
            t.seconds.push_back(run.seconds);
            t.frameSeconds.push_back(run.frameSeconds);
            t.kilobytes.push_back(run.kilobytes);
        }
    }
    std::system((std::string("rm -rf ") + folder).c_str());
    XCloseDisplay(display);
    const Timed& program = timed[0];
    const Timed& emptyWindow = timed[1];
    std::printf("startup seconds %.3f (empty Qt main window %.3f, median of %d)\n",
                Median(program.seconds), Median(emptyWindow.seconds), runs);
    std::printf("startup ratio %.2f\n", Median(program.seconds) / Median(emptyWindow.seconds));
    // Beside the ratio: what the user waits for, the window's first painted frame.
    std::printf("first frame seconds %.3f (empty Qt main window %.3f)\n",
                Median(program.frameSeconds), Median(emptyWindow.frameSeconds));
    std::printf("resident after start MB %.1f (empty Qt main window %.1f)\n",
                Median(program.kilobytes) / 1024.0, Median(emptyWindow.kilobytes) / 1024.0);
    for (std::size_t i = 2; i < timed.size(); ++i) {
        const Timed& y = timed[i];
        std::printf(
            "startup over %s ratio %.2f (first frame %.2f; %s %.3f s, first frame %.3f s, "
            "resident MB %.1f)\n",
            y.name.c_str(), Median(program.seconds) / Median(y.seconds),
            Median(program.frameSeconds) / Median(y.frameSeconds), y.name.c_str(),
            Median(y.seconds), Median(y.frameSeconds), Median(y.kilobytes) / 1024.0);
        std::printf("%s over empty window ratio %.2f\n", y.name.c_str(),
                    Median(y.seconds) / Median(emptyWindow.seconds));
    }
    return 0;
}
