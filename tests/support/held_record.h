#pragma once
// Another machine of the room that holds one record of a records file, as a booking holds it: its own
// open file and an exclusive lock of the record's bytes. A machine that hung keeps it until the file
// server lets it go; here until free(). And a user who meets a screen's wait for that record.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "platform/keys.h"
#include "records_wait/wait.h"
#include "support/world.h"

namespace sora::test {

class HeldRecord {
public:
  HeldRecord() = default;
  ~HeldRecord() { free(); }
  HeldRecord(const HeldRecord&) = delete;
  HeldRecord& operator=(const HeldRecord&) = delete;

  // Record `record` (from 1) of records `length` bytes long, in a file that exists.
  void hold(const std::string& winPath, int64_t record, int length) {
    free();
    fd_ = ::open(platform::files::resolve(winPath).c_str(), O_RDWR);
    ASSERT_GE(fd_, 0) << winPath;
    lock_.emplace(fd_, platform::files::RangeLock::Exclusive, (record - 1) * length, length, "the other machine");
  }
  void free() {
    lock_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

private:
  int fd_ = -1;
  std::optional<platform::files::RangeLock> lock_;
};

// How a user meets a screen's wait for a held record: `keys` go in one at each of the screen's waits
// for a key (after `beforeKey` has seen each), until the rows from `waitRow` say that it waits for
// the records. He then gives up with Esc, or, when `freeAfter` is given, lets the wait stand that many
// seconds of the program's clock (`meanwhile` happens at its first look) until the other machine lets
// the record go; meanwhile `atRows` go in at the rows, one at each look. The keys left go in after
// that.
struct Meeting {
  std::deque<std::string> keys;
  int waitRow = 12;
  std::optional<double> freeAfter;
  std::function<void()> meanwhile;
  std::function<void(const std::string&)> beforeKey;
  std::deque<std::string> atRows;
  // The first row of the wait, and what ends it after `freeAfter`: the records waited for, let go by
  // the other machine, unless told otherwise (a share that fails, and answers again).
  std::string waiting = "  " + std::string(records_wait::kWaitingForRecords);
  std::function<void()> free;
};
// What he saw: the two rows of the wait, and the first of them after he gave it up.
struct Met {
  std::vector<std::string> waitingRows;
  std::string givenUpRow;
};

inline Met meet(World& w, HeldRecord& held, const std::function<void()>& screen, Meeting m) {
  const std::string waiting = m.waiting;
  const auto row = [&](int r) { return w.screen().rowText(r); };
  Met met;
  std::optional<double> since;
  w.host.setResponder([&](platform::fake::FakeHost& host) {
    if (row(m.waitRow) == waiting) {
      if (!since) {
        met.waitingRows = {row(m.waitRow), row(m.waitRow + 1)};
        w.keepScreen("held-record-waiting");
        since = w.host.clock();
        if (m.meanwhile) m.meanwhile();
      }
      if (!m.freeAfter) host.type(platform::key::kEscStr);
      if (m.freeAfter && !m.atRows.empty()) {
        host.type(m.atRows.front());
        m.atRows.pop_front();
        return;
      }
      if (m.freeAfter && w.host.clock() - *since >= *m.freeAfter) m.free ? m.free() : held.free();
      return;
    }
    if (since && !m.freeAfter && (met.givenUpRow.empty() || row(m.waitRow) == met.givenUpRow)) {
      if (met.givenUpRow.empty()) w.keepScreen("held-record-given-up");
      met.givenUpRow = row(m.waitRow);
      return;  // the words stand until their pause ends
    }
    if (m.keys.empty()) return;
    if (m.beforeKey) m.beforeKey(m.keys.front());
    host.type(m.keys.front());
    m.keys.pop_front();
  });
  screen();
  w.host.setResponder({});
  EXPECT_TRUE(m.keys.empty()) << "keys left: the screen ended early";
  EXPECT_TRUE(m.atRows.empty()) << "keys meant for the rows left: the wait ended early";
  EXPECT_TRUE(since.has_value()) << "the screen never said that it waits";
  return met;
}

}  // namespace sora::test
