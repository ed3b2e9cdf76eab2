// Times a desktop program from outside, as a person at the screen would see it: it starts the
// program on the current X display, notes every time the X server draws into one of its windows
// (the DAMAGE extension), types keys through XTEST and reads the process's memory and CPU from /proc.
// It knows nothing about the program, so a bare Qt window and ソラミト are measured alike.
//
//   window_probe [options] -- PROGRAM [ARGS...]
//     --quiet MS       a screen has settled once nothing was drawn for MS milliseconds (default 1000)
//     --timeout MS     give up on any one wait after MS milliseconds (default 30000)
//     --shot FILE      save the largest window as a PPM once start-up has settled
//     --keys "K K .."  a group of keys typed after start-up (repeatable); each waits for the screen
//                      to settle; key names: a-z, 0-9, Return, BackSpace, Escape, Up, Down, Left, Right
//     --idle SECONDS   then measure the process's CPU time and wake-ups while nobody types
//     --latency "K K" N  then type the keys in turn N times, each after the screen has settled, and
//                      time each to the first drawing that follows it
//     --then-keys "K K"  after the idle time, a group of keys typed at once, timed until the screen
//                      settled again
//     --hold           wait for SIGUSR1 before the idle time and again before --then-keys, so that a
//                      script starts them in many probes at one moment
//     --end-shot FILE  save the largest window as a PPM at the end
//     --trace          print every drawing (time since exec, area) on stderr
// Prints key=value lines: startup_ms (exec to the last drawing before the screen settled),
// startup_cpu_ms (the CPU time of all the program's threads, those ended too, by then), rss_kb,
// anon_kb, file_kb and shmem_kb at that moment, cpu_percent and wakeups_per_s while idle, and the
// counts behind them (idle_s, idle_cpu_ms, idle_switches: context switches of all the program's
// threads), idle_draws, pss_kb and uss_kb at the end of the idle time, then_keys_ms, latency_ms
// (every sample), latency_median_ms and latency_max_ms; each line as soon as it is known. Exit status
// 1 when the program ended early or a wait timed out. The program is ended (SIGTERM) when the probe is
// done.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "window_probe: %s\n", what.c_str());
  std::exit(2);
}

struct Options {
  int quietMs = 1000;
  int timeoutMs = 30000;
  std::string shot, endShot;
  std::vector<std::string> keyGroups;
  double idleSeconds = 0;
  std::vector<std::string> latencyKeys;
  int latencyRounds = 0;
  std::string thenKeys;
  bool hold = false;
  bool trace = false;
  std::vector<char*> command;
};

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  auto value = [&](const char* name) -> std::string {
    if (i + 1 >= argc) die(std::string(name) + " needs a value");
    return argv[++i];
  };
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--quiet") o.quietMs = std::atoi(value("--quiet").c_str());
    else if (a == "--timeout") o.timeoutMs = std::atoi(value("--timeout").c_str());
    else if (a == "--shot") o.shot = value("--shot");
    else if (a == "--end-shot") o.endShot = value("--end-shot");
    else if (a == "--keys") o.keyGroups.push_back(value("--keys"));
    else if (a == "--trace") o.trace = true;
    else if (a == "--hold") o.hold = true;
    else if (a == "--then-keys") o.thenKeys = value("--then-keys");
    else if (a == "--idle") o.idleSeconds = std::atof(value("--idle").c_str());
    else if (a == "--latency") {
      o.latencyKeys = words(value("--latency"));
      o.latencyRounds = std::atoi(value("--latency").c_str());
    } else die("unknown option " + a);
  }
  for (; i < argc; ++i) o.command.push_back(argv[i]);
  if (o.command.empty()) die("no program given");
  o.command.push_back(nullptr);
  return o;
}

// --- /proc

std::map<std::string, long> statusFields(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::map<std::string, long> fields;
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    fields[line.substr(0, colon)] = std::atol(line.c_str() + colon + 1);
  }
  return fields;
}

// CPU nanoseconds and context switches summed over every thread of the process.
struct CpuSample {
  double cpuNs = 0;
  long switches = 0;
};

// The CPU time of a process so far, all its threads together, those that ended too (user and system
// time from /proc/PID/stat, in clock ticks); -1 when it cannot be read.
double processCpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return -1;
  const size_t close = line.rfind(')');  // the command name may hold blanks and parentheses
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int n = 3; fields >> field; ++n) {  // field 3 (the state) comes first
    if (n == 14) utime = std::atof(field.c_str());
    if (n == 15) {
      stime = std::atof(field.c_str());
      return (utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }
  }
  return -1;
}

CpuSample cpuSample(pid_t pid) {
  CpuSample s;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return s;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    const std::string base = tasks + "/" + e->d_name;
    std::ifstream sched(base + "/schedstat");
    double ns = 0;
    if (sched >> ns) s.cpuNs += ns;
    std::ifstream status(base + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        s.switches += std::atol(line.c_str() + line.find(':') + 1);
    }
  }
  closedir(dir);
  return s;
}

// Proportional and unique set size of the process, from its smaps_rollup: the memory it shares with
// other processes counted in shares, and what it alone holds.
struct SetSizes {
  long pssKb = -1, ussKb = -1;
};

SetSizes setSizes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  SetSizes sizes;
  long privateKb = 0;
  bool anyPrivate = false;
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string field = line.substr(0, colon);
    const long kb = std::atol(line.c_str() + colon + 1);
    if (field == "Pss") sizes.pssKb = kb;
    if (field == "Private_Clean" || field == "Private_Dirty") privateKb += kb, anyPrivate = true;
  }
  if (anyPrivate) sizes.ussKb = privateKb;
  return sizes;
}

// --- X

constexpr int kBlinkPixels = 256;

struct Window {
  xcb_window_t id;
  bool mapped = false;
  double mappedAt = 0;
  xcb_damage_damage_t damage = 0;
};

class Display {
 public:
  Display() {
    conn_ = xcb_connect(nullptr, nullptr);
    if (int e = xcb_connection_has_error(conn_))
      die("cannot open the X display " + std::string(getenv("DISPLAY") ? getenv("DISPLAY") : "(none)") +
          " (xcb error " + std::to_string(e) + ")");
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
    if (!damage || !damage->present) die("the X server has no DAMAGE extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(conn_, xcb_damage_query_version(conn_, 1, 1), nullptr));
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(conn_, &xcb_test_id);
    if (!xtest || !xtest->present) die("the X server has no XTEST extension");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    loadKeymap();
    xcb_flush(conn_);
  }
  ~Display() { xcb_disconnect(conn_); }

  // Handles what the server has sent, waiting up to timeoutMs for the first event. Returns the times
  // of the first and the last drawing seen in this call (0 when none).
  struct Drawn {
    double first = 0, last = 0;
  };
  Drawn pump(int timeoutMs) {
    Drawn drawn;
    pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
    xcb_generic_event_t* e = xcb_poll_for_event(conn_);
    if (!e && ::poll(&p, 1, timeoutMs) > 0) e = xcb_poll_for_event(conn_);
    for (; e; e = xcb_poll_for_event(conn_)) {
      const double at = nowMs();
      const uint8_t type = e->response_type & 0x7f;
      if (type == damageEvent_) {
        if (trace_) {
          auto* n = reinterpret_cast<xcb_damage_notify_event_t*>(e);
          std::fprintf(stderr, "%.1f draw %ux%u+%d+%d\n", at - trace_, n->area.width, n->area.height,
                       n->area.x, n->area.y);
        }
        if (drawn.first == 0) drawn.first = at;
        drawn.last = at;
        // A blinking text cursor (a dialog's entry field) is no change of the screen.
        const auto* n = reinterpret_cast<xcb_damage_notify_event_t*>(e);
        if (int(n->area.width) * n->area.height > kBlinkPixels) lastDrawn_ = at;
        ++draws_;
      } else if (type == XCB_CREATE_NOTIFY) {
        auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
        if (c->parent == screen_->root) track(c->window);
      } else if (type == XCB_MAP_NOTIFY) {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (auto it = windows_.find(m->window); it != windows_.end()) {
          it->second.mapped = true;
          it->second.mappedAt = at;
        }
      } else if (type == XCB_UNMAP_NOTIFY) {
        auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
        if (auto it = windows_.find(u->window); it != windows_.end()) it->second.mapped = false;
      } else if (type == XCB_DESTROY_NOTIFY) {
        windows_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window);
      }
      free(e);
    }
    if (xcb_connection_has_error(conn_)) die("lost the X display");
    return drawn;
  }

  long draws() const { return draws_; }
  double lastDrawn() const { return lastDrawn_; }
  void trace(double since) { trace_ = since; }
  bool anyMapped() const {
    return std::any_of(windows_.begin(), windows_.end(), [](const auto& w) { return w.second.mapped; });
  }

  // The window that keys go to: the one mapped last (a dialog over the main window).
  xcb_window_t lastMapped() const {
    xcb_window_t best = XCB_NONE;
    double at = -1;
    for (const auto& [id, w] : windows_)
      if (w.mapped && w.mappedAt > at) best = id, at = w.mappedAt;
    return best;
  }

  xcb_window_t largest() {
    xcb_window_t best = XCB_NONE;
    long area = -1;
    for (const auto& [id, w] : windows_) {
      if (!w.mapped) continue;
      auto* g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, id), nullptr);
      if (!g) continue;
      if (long(g->width) * g->height > area) best = id, area = long(g->width) * g->height;
      free(g);
    }
    return best;
  }

  void typeKey(const std::string& name) {
    const xcb_window_t target = lastMapped();
    if (target == XCB_NONE) die("no window to type into");
    xcb_set_input_focus(conn_, XCB_INPUT_FOCUS_POINTER_ROOT, target, XCB_CURRENT_TIME);
    const uint8_t code = keycodeOf(name);
    xcb_test_fake_input(conn_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, screen_->root, 0, 0, 0);
    xcb_test_fake_input(conn_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, screen_->root, 0, 0, 0);
    xcb_flush(conn_);
  }

  // Binary PPM of a window's pixels (24-bit TrueColor, as Xvfb runs here).
  void save(xcb_window_t win, const std::string& file) {
    auto* g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, win), nullptr);
    if (!g) die("cannot read the window's size");
    const int w = g->width, h = g->height;
    free(g);
    auto* img = xcb_get_image_reply(
        conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, win, 0, 0, uint16_t(w), uint16_t(h), ~0u), nullptr);
    if (!img) die("cannot read the window's pixels");
    const uint8_t* data = xcb_get_image_data(img);
    const int stride = xcb_get_image_data_length(img) / h;
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) die("cannot write " + file);
    std::fprintf(out, "P6\n%d %d\n255\n", w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = data + y * stride + x * 4;
        const uint8_t rgb[3] = {p[2], p[1], p[0]};
        std::fwrite(rgb, 1, 3, out);
      }
    std::fclose(out);
    free(img);
  }

 private:
  void track(xcb_window_t id) {
    Window w{id};
    w.damage = xcb_generate_id(conn_);
    xcb_damage_create(conn_, w.damage, id, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(conn_);
    windows_[id] = w;
  }

  void loadKeymap() {
    const xcb_setup_t* setup = xcb_get_setup(conn_);
    minCode_ = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* map = xcb_get_keyboard_mapping_reply(
        conn_, xcb_get_keyboard_mapping(conn_, setup->min_keycode, uint8_t(count)), nullptr);
    if (!map) die("cannot read the keyboard map");
    perCode_ = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    keysyms_.assign(syms, syms + size_t(count) * perCode_);
    free(map);
  }

  uint8_t keycodeOf(const std::string& name) {
    static const std::map<std::string, xcb_keysym_t> named = {
        {"Return", 0xff0d}, {"BackSpace", 0xff08}, {"Escape", 0xff1b}, {"Up", 0xff52},
        {"Down", 0xff54},   {"Left", 0xff51},      {"Right", 0xff53},   {"space", 0x20}};
    xcb_keysym_t sym = 0;
    if (auto it = named.find(name); it != named.end()) sym = it->second;
    else if (name.size() == 1) sym = xcb_keysym_t(static_cast<unsigned char>(name[0]));
    else die("unknown key " + name);
    for (size_t i = 0; i < keysyms_.size(); i += perCode_)
      if (keysyms_[i] == sym) return uint8_t(minCode_ + i / perCode_);
    die("no key on the keyboard gives " + name);
  }

  xcb_connection_t* conn_;
  xcb_screen_t* screen_;
  uint8_t damageEvent_;
  std::map<xcb_window_t, Window> windows_;
  long draws_ = 0;
  double lastDrawn_ = 0;
  double trace_ = 0;  // when not 0, every drawing is printed with its time since then
  int minCode_ = 8, perCode_ = 1;
  std::vector<xcb_keysym_t> keysyms_;
};

pid_t g_child = 0;

bool childAlive() {
  int status = 0;
  return g_child > 0 && waitpid(g_child, &status, WNOHANG) == 0;
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "window_probe: %s\n", what.c_str());
  if (childAlive()) kill(g_child, SIGTERM);
  std::exit(1);
}

// Waits until something has been drawn and then nothing for quietMs (a blinking cursor aside); the
// time of the last drawing.
double settle(Display& d, const Options& o, double since) {
  double last = 0;
  const double deadline = nowMs() + o.timeoutMs;
  for (;;) {
    const double now = nowMs();
    if (now > deadline) fail("the screen did not settle in time");
    if (!childAlive()) fail("the program ended");
    if (last > 0 && now - last >= o.quietMs) return last;
    const int wait = last > 0 ? int(o.quietMs - (now - last)) + 1 : 50;
    d.pump(std::max(wait, 1));
    if (d.lastDrawn() > since) last = d.lastDrawn();
  }
}

void quietFor(Display& d, int ms) {
  const double end = nowMs() + ms;
  for (double now = nowMs(); now < end; now = nowMs()) d.pump(int(end - now) + 1);
}

// Handles the display's events until SIGUSR1 comes (blocked since the start, so none is lost).
void holdUntilSignalled(Display& d) {
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  const timespec none{0, 0};
  while (sigtimedwait(&usr1, nullptr, &none) != SIGUSR1) {
    if (!childAlive()) fail("the program ended");
    d.pump(50);
  }
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  // SIGUSR1 waits in the queue until the probe asks for it (--hold).
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  sigprocmask(SIG_BLOCK, &usr1, nullptr);
  setvbuf(stdout, nullptr, _IOLBF, 0);
  Display display;
  display.pump(0);

  const double start = nowMs();
  if (o.trace) display.trace(start);
  g_child = fork();
  if (g_child < 0) die("fork failed");
  if (g_child == 0) {
    sigprocmask(SIG_UNBLOCK, &usr1, nullptr);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 1), dup2(null, 2);
    execvp(o.command[0], o.command.data());
    _exit(127);
  }

  const double drawn = settle(display, o, start);
  std::printf("startup_ms=%.1f\n", drawn - start);
  std::printf("startup_cpu_ms=%.0f\n", processCpuMs(g_child));
  const auto status = statusFields(g_child);
  for (const auto& [field, key] : std::vector<std::pair<const char*, const char*>>{
           {"VmRSS", "rss_kb"}, {"RssAnon", "anon_kb"}, {"RssFile", "file_kb"}, {"RssShmem", "shmem_kb"}})
    std::printf("%s=%ld\n", key, status.count(field) ? status.at(field) : -1L);
  if (!o.shot.empty()) display.save(display.largest(), o.shot);

  for (const std::string& group : o.keyGroups) {
    const double typed = nowMs();
    for (const std::string& k : words(group)) {
      display.typeKey(k);
      quietFor(display, 30);
    }
    settle(display, o, typed);
  }

  if (o.idleSeconds > 0) {
    if (o.hold) holdUntilSignalled(display);
    const long drawsBefore = display.draws();
    const CpuSample a = cpuSample(g_child);
    const double t0 = nowMs();
    quietFor(display, int(o.idleSeconds * 1000));
    const CpuSample b = cpuSample(g_child);
    const double seconds = (nowMs() - t0) / 1000;
    std::printf("cpu_percent=%.2f\n", (b.cpuNs - a.cpuNs) / 1e9 / seconds * 100);
    std::printf("wakeups_per_s=%.1f\n", double(b.switches - a.switches) / seconds);
    std::printf("idle_s=%.3f\nidle_cpu_ms=%.1f\nidle_switches=%ld\n", seconds, (b.cpuNs - a.cpuNs) / 1e6,
                b.switches - a.switches);
    std::printf("idle_draws=%ld\n", display.draws() - drawsBefore);
    const SetSizes sizes = setSizes(g_child);
    std::printf("pss_kb=%ld\nuss_kb=%ld\n", sizes.pssKb, sizes.ussKb);
  }

  if (!o.thenKeys.empty()) {
    if (o.hold) holdUntilSignalled(display);
    const double typed = nowMs();
    for (const std::string& k : words(o.thenKeys)) display.typeKey(k);
    std::printf("then_keys_ms=%.1f\n", settle(display, o, typed) - typed);
  }

  if (o.latencyRounds > 0 && !o.latencyKeys.empty()) {
    std::vector<double> samples;
    for (int round = 0; round < o.latencyRounds; ++round) {
      for (const std::string& k : o.latencyKeys) {
        quietFor(display, 150);
        const double typed = nowMs();
        display.typeKey(k);
        double drawn = 0;
        while (drawn == 0) {
          if (nowMs() - typed > o.timeoutMs) fail("nothing was drawn after the key " + k);
          drawn = display.pump(100).first;
        }
        samples.push_back(drawn - typed);
      }
    }
    std::printf("latency_ms=");
    for (size_t i = 0; i < samples.size(); ++i) std::printf("%s%.2f", i ? "," : "", samples[i]);
    std::printf("\nlatency_median_ms=%.2f\n", median(samples));
    std::printf("latency_max_ms=%.2f\n", *std::max_element(samples.begin(), samples.end()));
  }

  if (!o.endShot.empty()) display.save(display.largest(), o.endShot);
  if (childAlive()) {
    kill(g_child, SIGTERM);
    waitpid(g_child, nullptr, 0);
  }
  return 0;
}
