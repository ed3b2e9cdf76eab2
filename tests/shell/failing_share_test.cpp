// A pupil's load and booking while the share of the records fails as a school's file server does: the
// folder renamed away (or the share gone: input/output errors, stale handles, a network that dropped),
// the disk full, the share read-only or without locks. The program never ends: the rows say in
// Japanese what is wrong and where, a failure that passes is tried again every second and the load
// or booking goes through once the share answers, even after minutes; Esc gives up and the pupil's
// prompt comes back. What does not pass by waiting is said until a key. Nothing is made in place of
// the records folder while it is away, and no system text stands on the screen.
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/files/calls.h"
#include "records_wait/wait.h"
#include "support/disk_full.h"
#include "visit_fixture.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using platform::files::Fault;
using records::UnitRecord;

// How the share fails.
enum class How {
  RenamedAway,  // the records folder renamed away, as a share unmounted leaves its bare mount point
  Refused,      // every call of a kind refused by the share (platform::files::ShareFaultForTests)
  SizeLimit,    // no file grows past its length (RLIMIT_FSIZE: the system's own EFBIG)
};
enum class At { Load, Booking };
enum class Ending { ShareAnswers, GivenUp, KeyPressed };

struct Failing {
  const char* name;
  How how;
  Fault fault;
  int linuxErrno;
  std::string_view words;  // of the first row, after the folder's path
};

struct Visit {
  Failing failing;
  At at;
  Ending ending;
};
void PrintTo(const Visit& v, std::ostream* os) { *os << v.failing.name; }

const Failing kFailings[] = {
    {"RenamedAway", How::RenamedAway, Fault::Gone, ENOENT, records_wait::kCannotBeReached},
    {"InputOutputError", How::Refused, Fault::Gone, EIO, records_wait::kCannotBeReached},
    {"StaleHandles", How::Refused, Fault::Gone, ESTALE, records_wait::kCannotBeReached},
    {"NotConnected", How::Refused, Fault::Gone, ENOTCONN, records_wait::kCannotBeReached},
    {"HostDown", How::Refused, Fault::Gone, EHOSTDOWN, records_wait::kCannotBeReached},
    {"HostUnreachable", How::Refused, Fault::Gone, EHOSTUNREACH, records_wait::kCannotBeReached},
    {"TimedOut", How::Refused, Fault::Gone, ETIMEDOUT, records_wait::kCannotBeReached},
    {"NoDevice", How::Refused, Fault::Gone, ENODEV, records_wait::kCannotBeReached},
    {"NotAFolder", How::Refused, Fault::Gone, ENOTDIR, records_wait::kCannotBeReached},
    {"NoSpace", How::Refused, Fault::Full, ENOSPC, records_wait::kIsFull},
    {"QuotaUsedUp", How::Refused, Fault::Full, EDQUOT, records_wait::kIsFull},
    {"FileTooLarge", How::Refused, Fault::Full, EFBIG, records_wait::kIsFull},
    {"SizeLimit", How::SizeLimit, Fault::Full, EFBIG, records_wait::kIsFull},
    {"ReadOnly", How::Refused, Fault::ReadOnly, EROFS, records_wait::kIsReadOnly},
    // A share the server sets read-only: every write refused as access is, also a file made anew.
    {"ReadOnlyRefusingAccess", How::Refused, Fault::ReadOnly, EACCES, records_wait::kIsReadOnly},
    {"NoLocks", How::Refused, Fault::NoLocks, ENOLCK, records_wait::kKeepsNoLocks},
    {"LocksNotSupported", How::Refused, Fault::NoLocks, EOPNOTSUPP, records_wait::kKeepsNoLocks},
};

bool passes(const Failing& f) { return f.fault != Fault::ReadOnly && f.fault != Fault::NoLocks; }

// Every failing share meets the load and the booking. One that passes is waited out at both; Esc
// gives it up once for each trouble at each. One that does not pass is said until a key. A booking
// writes records already grown, in place, where a file size limit stops nothing.
std::vector<Visit> visits() {
  std::vector<Visit> all;
  Fault givenUpAlready[2] = {Fault::NoLocks, Fault::NoLocks};
  for (const Failing& f : kFailings)
    for (const At at : {At::Load, At::Booking}) {
      if (f.how == How::SizeLimit && at == At::Booking) continue;
      if (!passes(f)) {
        all.push_back({f, at, Ending::KeyPressed});
        continue;
      }
      all.push_back({f, at, Ending::ShareAnswers});
      Fault& given = givenUpAlready[at == At::Load ? 0 : 1];
      if (f.how == How::RenamedAway || given != f.fault) {
        all.push_back({f, at, Ending::GivenUp});
        if (f.how != How::RenamedAway) given = f.fault;
      }
    }
  return all;
}

std::string visitName(const ::testing::TestParamInfo<Visit>& info) {
  const Visit& v = info.param;
  return std::string(v.failing.name) + (v.at == At::Load ? "AtTheLoad" : "AtTheBooking") +
         (v.ending == Ending::ShareAnswers ? "UntilItAnswers" : v.ending == Ending::GivenUp ? "GivenUp" : "SaidOnce");
}

class FailingShare : public VisitTest, public ::testing::WithParamInterface<Visit> {
protected:
  // Grade 1, class 1: slot 6 is KA11. Pupil 12 has passed exercise 1 once.
  FailingShare() : ka11_("KA11", testUnitTitle, testUnitRun) {
    settings(1, "1", 6);
    putRecord("KA11", 1, 1, 12, before_);
  }

  void fail() {
    const Failing& f = GetParam().failing;
    switch (f.how) {
      case How::RenamedAway: fs::rename(qx(), away()); break;
      case How::Refused: refused_.emplace(f.fault, f.linuxErrno); break;
      case How::SizeLimit: limit_.emplace(fs::file_size(qx() / "RFn" / "KA11.RF")); break;
    }
  }
  void answerAgain() {
    if (fs::exists(away())) fs::rename(away(), qx());
    refused_.reset();
    limit_.reset();
  }
  fs::path qx() const { return w.driveC() / "QX"; }
  fs::path away() const { return w.driveC() / "QX.away"; }

  const UnitRecord before_ = passedFirstOnce();
  shell::ScopedUnitEntries ka11_;
  std::optional<platform::files::ShareFaultForTests> refused_;
  std::optional<FileSizeLimit> limit_;
};

TEST_P(FailingShare, NeverEndsTheProgramAndBooksOnceTheShareAnswers) {
  const Visit& v = GetParam();
  const bool load = v.at == At::Load;
  const std::string givenUpText(load ? records_wait::kRecordsNotRead : records_wait::kRunNotRecorded);
  const std::string firstRow = "  c:\\qx " + std::string(v.failing.words);
  std::vector<std::string> seen;  // the screen's rows when the rows first stood
  std::vector<std::string> givenUpRows;
  bool madeWhileAway = false;
  const auto failThen = [this](bool now) {
    return [this, now] {
      if (now) fail();
    };
  };
  const auto waitRows = [&, since = std::optional<double>()](const platform::Canvas& c) mutable {
    if (c.rowText(12) != firstRow) return false;
    if (!since) {
      since = w.host.clock();
      seen = rows();
      madeWhileAway = v.failing.how == How::RenamedAway && (fs::exists(qx()) || fs::exists(w.driveC() / "qx"));
      w.keepScreen(std::string("failing-share-") + v.failing.name);
    }
    // A wait of minutes, as a file server restarting takes.
    return v.ending != Ending::ShareAnswers || w.host.clock() - *since >= 150;
  };
  enterUnit().when(atNumberPrompt, "12\r", failThen(load));
  if (!load) pupil.when(atExercisePrompt, "5\r", failThen(true));
  switch (v.ending) {
    case Ending::ShareAnswers:
      pupil.when(waitRows, "", [this] { answerAgain(); });
      if (load) pupil.when(atExercisePrompt, "5\r");
      pupil.when(atNumberPrompt, "55\r");
      break;
    case Ending::GivenUp:
    case Ending::KeyPressed:
      pupil.when(waitRows, v.ending == Ending::GivenUp ? kEsc : " ")
          .when(shows(givenUpText), "", [&] {
            givenUpRows = rows();
            answerAgain();
          })
          .when([&](const platform::Canvas& c) { return atNumberPrompt(c) && !showsText(c, givenUpText); }, "55\r");
      break;
  }
  runVisit();
  answerAgain();

  ASSERT_FALSE(seen.empty()) << "the rows never said what is wrong";
  EXPECT_EQ(seen.at(13), "  " + std::string(passes(v.failing) ? std::string(records_wait::kWaitingForIt) + " " +
                                                                     std::string(records_wait::kHowToGiveUp)
                                                               : std::string(records_wait::kPressAKey)));
  const std::string system = std::strerror(v.failing.linuxErrno);
  for (const std::string& row : seen) {
    EXPECT_EQ(row.find(system), std::string::npos) << row;
    EXPECT_EQ(row.find("エラー"), std::string::npos) << row;
  }
  EXPECT_FALSE(madeWhileAway) << "a records folder made in place of the one away";
  const UnitRecord after = record("KA11", 1, 1, 12).value();
  if (v.ending == Ending::ShareAnswers) {
    EXPECT_EQ(g_play.runs, 1);
    EXPECT_EQ(after.passes, 2) << "the run is booked";
    EXPECT_EQ(after.status.substr(0, 5), "10001");
  } else {
    EXPECT_EQ(givenUpRows.at(12), "  " + givenUpText);
    EXPECT_EQ(after, before_) << "nothing was booked";
    EXPECT_EQ(g_play.runs, load ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, FailingShare, ::testing::ValuesIn(visits()), visitName);

}  // namespace
}  // namespace sora::test
