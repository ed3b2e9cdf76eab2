#pragma once
// The machines of a computer room, each a process of its own, let go at one moment: what each came
// to. A machine that runs past its time is killed, so that nothing here hangs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "runtime/failure.h"

namespace sora::test {

// What a play came to: "done", or how it failed, in the words a test compares.
inline std::string outcomeOf(const std::function<void()>& play) {
  namespace files = platform::files;
  try {
    play();
    return "done";
  } catch (const files::SomethingElse& f) {
    return "something else at " + f.name();
  } catch (const files::ShareTrouble& f) {
    const char* words[] = {"away", "full", "read-only", "no locks", "busy"};
    return std::string("share ") + words[int(f.trouble())];
  } catch (const rt::Failure& f) {
    if (files::heldElsewhere(f)) return "held elsewhere";
    return "error " + std::to_string(f.number()) + " " + f.detail();
  } catch (const std::exception& e) {
    return std::string("exception ") + e.what();
  }
}

// Whether a play met only what a screen waits out (another machine's hold, a file the server keeps
// busy), and is tried again.
inline bool waitedOut(const std::string& outcome) { return outcome == "held elsewhere" || outcome == "share busy"; }

// Runs `play` until it goes through, as a screen's wait for records tries again, for at most `seconds`;
// what stopped it otherwise is its outcome.
inline std::string triedUntilDone(const std::function<void()>& play, double seconds = 20) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const std::string outcome = outcomeOf(play);
    if (!waitedOut(outcome) || std::chrono::steady_clock::now() > until) return outcome;
    ::usleep(20'000);
  }
}

// Runs each play in a child process of its own (the paths of the records found afresh there), all
// let go at one moment; what each came to, in their order. A play that runs past `seconds` is killed:
// "hung"; one that ends the process without a word: "ended without a word".
inline std::vector<std::string> together(const std::vector<std::function<void()>>& plays, int seconds = 30) {
  int start[2];
  if (::pipe2(start, O_CLOEXEC) != 0) return std::vector<std::string>(plays.size(), "no pipe");
  struct Child {
    pid_t pid = -1;
    int said = -1;
    std::string outcome;
    bool open = true;
  };
  std::vector<Child> children(plays.size());
  for (size_t i = 0; i < plays.size(); ++i) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) continue;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(report[0]);
      ::close(start[1]);
      char go = 0;
      if (::read(start[0], &go, 1) != 1) ::_exit(1);
      ::alarm(unsigned(seconds));
      platform::files::forgetFoundNames();
      const std::string said = outcomeOf(plays[i]);
      (void)!::write(report[1], said.data(), said.size());
      ::_exit(0);
    }
    ::close(report[1]);
    children[i] = {pid, report[0], "", true};
  }
  ::close(start[0]);
  const std::string go(plays.size(), 'g');
  (void)!::write(start[1], go.data(), go.size());
  ::close(start[1]);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 2);
  for (;;) {
    std::vector<pollfd> waiting;
    for (const Child& c : children)
      if (c.open && c.said >= 0) waiting.push_back({c.said, POLLIN, 0});
    if (waiting.empty()) break;
    const int left =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
    if (left <= 0 || ::poll(waiting.data(), waiting.size(), left) <= 0) {
      for (Child& c : children)
        if (c.open) {
          c.outcome = "hung";
          c.open = false;
          ::kill(c.pid, SIGKILL);
        }
      break;
    }
    for (const pollfd& p : waiting) {
      if (!p.revents) continue;
      for (Child& c : children) {
        if (c.said != p.fd) continue;
        char buffer[512];
        const ssize_t n = ::read(c.said, buffer, sizeof buffer);
        if (n > 0) c.outcome.append(buffer, size_t(n));
        else c.open = false;
      }
    }
  }
  std::vector<std::string> outcomes;
  for (Child& c : children) {
    if (c.said >= 0) ::close(c.said);
    if (c.pid > 0) ::waitpid(c.pid, nullptr, 0);
    outcomes.push_back(c.outcome.empty() ? "ended without a word" : c.outcome);
  }
  return outcomes;
}

}  // namespace sora::test
