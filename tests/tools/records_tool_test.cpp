// soramito-records on records folders made by the program's own booking, name and clearing code:
// `check` finds each fault planted in such a folder (one line each, then the totals) and writes nothing,
// `finish` finishes a clearing stopped after it set its file aside, `csv` gives a class's results as a
// spreadsheet reads them, and bad arguments get one line and status 2. The program itself is run once
// as a shell runs it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/calls.h"
#include "platform/files/locks.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "records/backup.h"
#include "records/booking.h"
#include "records/classlog.h"
#include "records/diagnosis.h"
#include "records/gridtiming.h"
#include "records/common.h"
#include "records/namefile.h"
#include "records/namelist.h"
#include "records/password.h"
#include "records/unitrecord.h"
#include "records_tool/records_tool.h"
#include "runtime/failure.h"
#include "support/failure_number.h"
#include "support/booking_relay.h"
#include "support/held_record.h"
#include "support/planted.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "c:\\QX";

struct Said {
  int status = -1;
  std::string out, err;
  // The lines of `out`, the totals line last.
  std::vector<std::string> lines() const {
    std::vector<std::string> all;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }
};

Said tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Said said;
  said.status = records_tool::run(args, out, err);
  said.out = out.str();
  said.err = err.str();
  return said;
}

records::RunBooking run(records::BookingRow row, int pupil, int exercise, double seconds) {
  records::RunBooking r;
  r.row = row;
  r.pupil = pupil;
  r.exercise = exercise;
  r.seconds = seconds;
  return r;
}

// Everything that stands in the folder, by path: what it is, and a file's bytes or a link's target.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> all;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const fs::file_status s = it->symlink_status();
    std::string what = "other";
    if (fs::is_symlink(s)) what = "link " + fs::read_symlink(it->path()).string();
    else if (fs::is_directory(s)) what = "folder";
    else if (fs::is_regular_file(s) && fs::file_size(it->path()) < 1'000'000) {
      const Bytes b = readBytes(it->path());
      what = "file " + std::string(b.begin(), b.end());
    } else if (fs::is_regular_file(s)) what = "file of " + std::to_string(fs::file_size(it->path()));
    all[it->path().string()] = what;
  }
  return all;
}

// A records folder as a school's is after some weeks: runs booked in several units, classes and
// grades (the multiplication marks with JYOU31's), names stored and the name list written out, a
// password, a class log, a timing file, and one clearing with its backup.
class RecordsTool : public RecordsTest {
protected:
  RecordsTool() {
    using records::BookingRow;
    book("KA11", 1, 1, run(BookingRow::Passed, 3, 1, 50));
    book("KA11", 1, 1, run(BookingRow::NotPassed, 3, 2, 70));
    book("KA11", 1, 1, run(BookingRow::Passed, 12, 1, 30));
    book("KA11", 2, 4, run(BookingRow::Passed, 3, 5, 40));  // another class: the same pupil number
    book("GEN11", 1, 1, run(BookingRow::Passed, 3, 1, 20));
    book("JYOU31", 3, 2, run(BookingRow::Passed, 7, 4, 200));
    book("M_TOBI2", 1, 1, run(BookingRow::Passed, 5, 1, 60));
    book("KA12", 1, 1, run(BookingRow::Passed, 8, 1, 60));
    records::storeName(at(1, 1), 3, {"たろう", 0});
    records::storeName(at(1, 1), 12, {"はなこ", 30});
    records::exportNameList(at(1, 1), [](int64_t, const std::string&) {});
    records::exportNameList(at(1, 1), [](int64_t, const std::string&) {});  // the first kept under its date
    records::setRecordsPassword(kFolder, "k7");
    records::appendClassLog(kFolder, "1", "1", "26/01/12 10:00 1 1 ...");
    records::storeTime(at(1, 1), "M_TOBI2", 5, 1, 42);
    records::addDiagnosis(at(3, 2), 7, std::string(96, '0'), "1" + std::string(95, '0'), 1);
    // KA12 cleared into RFnBack: its file booked again since.
    records::ensureBackupFolder(kFolder);
    records::backUpTogether(records::unitBackups(kFolder, "KA12"), [](const records::Backup&) {});
    book("KA12", 1, 1, run(BookingRow::Passed, 9, 2, 60));
  }
  static records::Login at(int grade, int classNo) {
    return records::login(kFolder, std::to_string(grade), std::to_string(classNo));
  }
  static void book(const std::string& unit, int grade, int classNo, const records::RunBooking& r) {
    ASSERT_TRUE(records::bookRun(at(grade, classNo), unit, r).has_value());
  }
  // The folder's totals: 5 unit files (KA11, GEN11, JYOU31, M_TOBI2, KA12), the 7 records booked in
  // them (pupil 3 of grade 1, class 1 in two units), and the 6 pupils who booked.
  static constexpr const char* kTotals = "合計: 見つかった もの 0、単元 5、記録 7、記録の ある 人 6";
  // The totals when a unit's records file could not be read: no count short of its records.
  static constexpr const char* kNotCounted = "合計: 見つかった もの 1、単元と 記録は 数えていません(読めなかった 記録ファイルが あります)";

  // A clearing of KA11 stopped once its file was set aside, as by the share gone (before an old
  // backup's dating, when there is one).
  void stopClearingAfterSetAside(const std::string& unit = "KA11") {
    records::ClearingStepsForTests stop(true, [](std::string_view step) {
      if (step == "set aside") rt::fail(rt::err::kDiskFull, "test", "stopped");
    });
    ASSERT_EQ(failureNumber([&] {
                records::backUpTogether(records::unitBackups(kFolder, unit), [](const records::Backup&) {});
              }),
              rt::err::kDiskFull);
    ASSERT_TRUE(fs::exists(rfn() / ("." + unit + ".RF.moving")));
  }
  fs::path back() const { return qx() / "RFnBack"; }
};

TEST_F(RecordsTool, AFolderAsTheProgramLeavesItHasNothingToTell) {
  for (const char* folder : {kFolder, "c:\\qx\\"}) {  // spelt in any case, with a backslash at its end too
    const Said said = tool({"check", folder});
    EXPECT_EQ(said.status, 0) << said.out << said.err;
    EXPECT_EQ(said.lines(), std::vector<std::string>{kTotals});
    EXPECT_EQ(said.err, "");
  }
}

// Each fault planted into such a folder is one line of its own, the totals come after it, and the
// status is 1; the check writes nothing, also where a link or a pipe stands.
TEST_F(RecordsTool, EachFaultIsOneLineAndNothingIsWritten) {
  struct Fault {
    const char* what;
    std::function<void()> plant;
    std::string line;
  };
  const fs::path elsewhere = w.driveC() / "elsewhere";
  const Fault faults[] = {
      {"a torn unit file",
       [&] {
         ASSERT_EQ(fs::file_size(unitFile("KA11")), 10'000u) << "grade 2, class 4 ends at record 1000";
         std::ofstream(unitFile("KA11"), std::ios::binary | std::ios::app) << "abc";
       },
       "c:\\QX\\RFn\\KA11.RF は とちゅうで 切れています(10003バイト、記録は 10バイトずつ)"},
      {"a torn name file",
       [&] { fs::resize_file(qx() / "name.RF", 50 * 20 - 7); },
       "c:\\QX\\name.RF は とちゅうで 切れています(993バイト、記録は 20バイトずつ)"},
      {"a clearing stopped after its set-aside", [&] { stopClearingAfterSetAside(); },
       "c:\\QX\\RFn\\.KA11.RF.moving は 止まった 記録消去が よけておいた 記録です(c:\\QX\\RFnBack\\KA11.RF へ。"
       "finish で 移します)"},
      {"the marks a second name of the records",
       [&] {
         fs::remove(rfn() / "JYOU31.RF2");
         fs::create_hard_link(unitFile("JYOU31"), rfn() / "JYOU31.RF2");
       },
       "c:\\QX\\RFn\\JYOU31.RF2 は c:\\QX\\RFn\\JYOU31.RF と 同じ ファイルの 二つめの 名前です"},
      {"a unit file with a name outside the folder too",
       [&] {
         fs::create_directories(elsewhere);
         fs::create_hard_link(unitFile("KA11"), elsewhere / "KA11.RF");
       },
       "c:\\QX\\RFn\\KA11.RF は 記録フォルダの 外にも 名前の ある ファイルです(ハードリンク)"},
      {"a link at a unit file",
       [&] { plant(Planted::LinkToFile, unitFile("GEN11"), elsewhere); },
       "c:\\QX\\RFn\\GEN11.RF は リンクです"},
      {"a link that leads nowhere at the name file",
       [&] { plant(Planted::Dangling, qx() / "name.RF", elsewhere); },
       "c:\\QX\\name.RF は リンクです"},
      {"a folder at a unit file", [&] { plant(Planted::Folder, unitFile("GEN11"), elsewhere); },
       "c:\\QX\\RFn\\GEN11.RF は フォルダです"},
      {"a pipe at the name file", [&] { plant(Planted::Pipe, qx() / "name.RF", elsewhere); },
       "c:\\QX\\name.RF は パイプか装置です"},
      {"a link at the unit folder",
       [&] {
         fs::create_directories(elsewhere);
         fs::rename(rfn(), elsewhere / "RFn");
         fs::create_directory_symlink(elsewhere / "RFn", rfn());
       },
       "c:\\QX\\RFn は リンクです"},
      {"a file at the backup folder",
       [&] {
         fs::remove_all(back());
         plant(Planted::PlainFile, back(), elsewhere);
       },
       "c:\\QX\\RFnBack は ファイルです"},
      {"a timing file far too long",
       [&] { plant(Planted::Huge, rfn() / "M_TOBI2.RF3", elsewhere, 1'000'000'000); },
       "c:\\QX\\RFn\\M_TOBI2.RF3 は 長すぎます(192000バイトまで)"},
      {"a copy by hand beside a unit file",
       [&] { fs::copy_file(unitFile("KA11"), rfn() / "KA11.RF.bak"); },
       "c:\\QX\\RFn\\KA11.RF.bak は ソラミトが 作らない 名前です"},
      {"the records of a unit the table does not hold",
       [&] { fs::copy_file(unitFile("KA11"), rfn() / "KA99.RF"); },
       "c:\\QX\\RFn\\KA99.RF は ソラミトが 作らない 名前です"},
      {"the multiplication marks of another unit",
       [&] { fs::copy_file(rfn() / "JYOU31.RF2", rfn() / "KA11.RF2"); },
       "c:\\QX\\RFn\\KA11.RF2 は ソラミトが 作らない 名前です"},
      {"a backup renamed by hand",
       [&] { fs::copy_file(back() / "KA12.RF", back() / "KA12_old.RF"); },
       "c:\\QX\\RFnBack\\KA12_old.RF は ソラミトが 作らない 名前です"},
      {"a class log of a grade that is none",
       [&] { writeBytes(qx() / "REC" / "7N1.txt", {'x'}); },
       "c:\\QX\\REC\\7N1.txt は ソラミトが 作らない 名前です"},
      {"a folder of its own in the records folder",
       [&] { fs::create_directories(qx() / "old records" / "RFn"); },
       "c:\\QX\\old records は ソラミトが 作らない 名前です(フォルダ)"},
      {"an empty plain file at the gate of the records folder's turn (what an SMB client shows of a pipe)",
       [&] { writeBytes(qx() / ".clearing.claim", Bytes{}); }, "c:\\QX\\.clearing.claim は 空の ファイルか パイプか装置です"},
      {"a file at the gate of the turn", [&] { writeBytes(qx() / ".clearing.claim", {'x'}); },
       "c:\\QX\\.clearing.claim は ファイルです"},
      {"the gate of the turn dated an hour ahead",
       [&] {
         fs::create_directories(qx() / ".clearing.claim");
         fs::last_write_time(qx() / ".clearing.claim", fs::file_time_type::clock::now() + std::chrono::hours(1));
       },
       "c:\\QX\\.clearing.claim は 日付が 先に なっています(記録消去の 番の 門。つぎに 番を 取る 機械が 取りのぞきます)"},
      {"the marker of the turn dated an hour ahead",
       [&] {
         const std::string another = "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n";
         writeBytes(qx() / ".clearing", Bytes(another.begin(), another.end()));
         fs::last_write_time(qx() / ".clearing", fs::file_time_type::clock::now() + std::chrono::hours(1));
       },
       "c:\\QX\\.clearing は 日付が 先に なっています(記録消去の 番の しるし。つぎに 番を 取る 機械が 取りのぞきます)"},
      {"a pipe at the gate of the turn", [&] { plant(Planted::Pipe, qx() / ".clearing.claim", elsewhere); },
       "c:\\QX\\.clearing.claim は パイプか装置です"},
      {"a file manager's desktop.ini in the gate of the turn",
       [&] {
         fs::create_directories(qx() / ".clearing.claim");
         writeBytes(qx() / ".clearing.claim" / "desktop.ini", {'x'});
       },
       "c:\\QX\\.clearing.claim\\desktop.ini は ソラミトが 作らない 名前です"},
      {"a folder at the marker of the turn", [&] { fs::create_directories(qx() / ".clearing"); },
       "c:\\QX\\.clearing は フォルダです"},
      {"the unit folder twice, in two cases",
       [&] { fs::create_directories(qx() / "rfn"); },
       "c:\\QX\\rfn は ソラミトが 作らない 名前です(フォルダ)"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    const EndsWithin noWaitAtAPipe;
    const fs::path scratch = w.driveC() / "scratch";
    fs::remove_all(scratch);
    fs::copy(qx(), scratch, fs::copy_options::recursive);
    f.plant();
    platform::files::forgetFoundNames();
    const std::map<std::string, std::string> before = snapshot(qx());
    const Said said = tool({"check", kFolder});
    EXPECT_EQ(said.status, 1) << said.out << said.err;
    const std::vector<std::string> lines = said.lines();
    ASSERT_EQ(lines.size(), 2u) << said.out;
    EXPECT_EQ(lines[0], f.line);
    EXPECT_TRUE(lines[1].starts_with("合計: 見つかった もの 1、")) << lines[1];
    EXPECT_EQ(snapshot(qx()), before) << "the check wrote";
    // The folder as it was, for the next fault.
    fs::remove_all(qx());
    fs::remove_all(elsewhere);
    fs::rename(scratch, qx());
    platform::files::forgetFoundNames();
  }
}

// What `run` says when it runs as an account that owns none of the files (as root, in a child process
// as nobody; as any other account, as it is).
Said asAnotherAccount(const std::function<Said()>& run) {
  if (::geteuid() != 0) return run();
  Said said;
  int pipe[2];
  if (::pipe(pipe) != 0) return said;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    const Said inChild = run();
    const std::string all = std::to_string(inChild.status) + "\n" + inChild.out;
    (void)!::write(pipe[1], all.data(), all.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) all.append(buffer, size_t(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  said.status = std::stoi(all.substr(0, all.find('\n')));
  said.out = all.substr(all.find('\n') + 1);
  return said;
}

// A file that cannot be read (another account's, kept from this one) is a finding, said in the
// program's words with the folder as it was given: no system wording, no error number, no drive letter
// lent to a path of this machine. The others are read on.
TEST_F(RecordsTool, AFileThatCannotBeReadIsAFinding) {
  // Everything else readable by every account.
  for (fs::path p = qx(); p != p.root_path(); p = p.parent_path())
    fs::permissions(p, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
  for (const auto& entry : fs::recursive_directory_iterator(qx()))
    fs::permissions(entry.path(), fs::perms::others_read | (entry.is_directory() ? fs::perms::others_exec : fs::perms::none),
                    fs::perm_options::add);
  fs::permissions(unitFile("GEN11"), fs::perms::none);
  const struct {
    std::string folder, file;
  } givens[] = {{kFolder, "c:\\QX\\RFn\\GEN11.RF"}, {qx().string(), (qx() / "RFn" / "GEN11.RF").string()}};
  for (const auto& given : givens) {
    SCOPED_TRACE(given.folder);
    const Said said = asAnotherAccount([&] { return tool({"check", given.folder}); });
    EXPECT_EQ(said.status, 1);
    EXPECT_EQ(said.lines(), (std::vector<std::string>{
                                given.file + " が 読めませんでした(この アカウントには 読み書きの 権利が ありません)",
                                kNotCounted}));
  }
  fs::permissions(unitFile("GEN11"), fs::perms::owner_read | fs::perms::owner_write);
}

// The check reads under the locks of the records screens: a record that another machine is booking
// is waited for, never read half-written, as the screens wait; held past that wait (a machine that
// hung there), the file is told as in use, the others are read on, and the totals say that they were
// not counted rather than give a count short of that file's records.
TEST_F(RecordsTool, ARecordAnotherMachineHoldsIsWaitedForAndToldWhenItStaysHeld) {
  HeldRecord other;
  other.hold(records::unitRecordPath(kFolder, "GEN11"), 3, records::kUnitRecordLength);
  Said held;
  {
    const platform::files::LockRetryForTests shortRetry(200);
    const records_tool::WaitForTests twoTries(2, std::chrono::milliseconds(10));
    held = tool({"check", kFolder});
  }
  EXPECT_EQ(held.status, 1);
  EXPECT_EQ(held.lines(), (std::vector<std::string>{
                              "c:\\QX\\RFn\\GEN11.RF が 読めませんでした(いま 記録を使っている人がいます)",
                              kNotCounted}));
  EXPECT_EQ(held.err, "soramito-records: 記録が あくのを まっています\n");
  // Let go once the check says that it waits: it reads the file then, and counts it.
  other.hold(records::unitRecordPath(kFolder, "GEN11"), 3, records::kUnitRecordLength);
  struct Told : std::stringbuf {
    std::atomic<bool> anything{false};
    std::streamsize xsputn(const char* s, std::streamsize n) override {
      anything = true;
      return std::stringbuf::xsputn(s, n);
    }
    int_type overflow(int_type c) override {
      anything = true;
      return std::stringbuf::overflow(c);
    }
  } told;
  std::atomic<bool> done{false};
  std::thread letGo([&] {
    while (!told.anything && !done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    other.free();
  });
  std::ostringstream out;
  std::ostream err(&told);
  int status = -1;
  {
    const platform::files::LockRetryForTests shortRetry(200);
    const records_tool::WaitForTests tries(20, std::chrono::milliseconds(10));
    status = records_tool::run({"check", kFolder}, out, err);
  }
  done = true;
  letGo.join();
  EXPECT_EQ(status, 0) << out.str();
  EXPECT_EQ(out.str(), std::string(kTotals) + "\n");
  EXPECT_EQ(told.str(), "soramito-records: 記録が あくのを まっています\n");
}

// The check while two pupils of a class book, one of them holding his record at every moment (the
// class's block of records is never free as a whole): every record is read and counted, no booking
// waited past a screen's short tries for the check, and the runs booked are all in the file.
TEST_F(RecordsTool, TheCheckCountsEveryRecordWhileAClassBooks) {
  const records::UnitRecord before3 = records::decodeUnitRecord(recordOf(readBytes(unitFile("KA11")), 3, 10));
  BookingRelay room(at(1, 1), "KA11", 3, 12);  // two pupils with records already: the totals stand
  ASSERT_TRUE(room.held());
  const records_tool::WaitForTests twoTries(2, std::chrono::milliseconds(10));  // no long wait, if any
  const Said said = tool({"check", kFolder});
  const std::vector<BookingRelay::Came> came = room.stop();
  EXPECT_EQ(said.status, 0) << said.out;
  EXPECT_EQ(said.lines(), std::vector<std::string>{kTotals});
  EXPECT_EQ(said.err, "");
  ASSERT_EQ(came.size(), 2u);
  EXPECT_EQ(came[0].outcome, "done");
  EXPECT_EQ(came[1].outcome, "done");
  EXPECT_GT(came[0].booked, 0);
  const records::UnitRecord after3 = records::decodeUnitRecord(recordOf(readBytes(unitFile("KA11")), 3, 10));
  EXPECT_EQ(after3.study - before3.study, came[0].booked) << "a second a run";
}

// What is no records folder to work on gets one line that says why, and status 2, from every command:
// nothing there (a folder missing where the share answers; a share that cannot be reached, its drive's
// folder gone), a drive letter that names no folder (SORAMITO_DRIVES), a file given as the folder, a
// folder that holds nothing of the program's (a path typed wrong, a home folder).
TEST_F(RecordsTool, WhatIsNoRecordsFolderGetsOneLineAndStatusTwo) {
  writeBytes(w.driveC() / "FILE", {'x'});
  writeBytes(w.driveC() / "Documents" / "notes.txt", {'x'});
  fs::create_directories(w.driveC() / "Documents" / "box");
  const std::string documents = (w.driveC() / "Documents").string();
  const std::string nope = (w.driveC() / "NOPE").string();
  platform::files::DriveTable::instance().map('d', w.driveC() / "share-gone");
  const struct {
    std::string folder, line;
  } cases[] = {
      {"c:\\NOQX", "c:\\NOQX が 読めません: c:\\NOQX は ありません"},
      {nope, nope + " が 読めません: " + nope + " は ありません"},
      {"d:\\QX", "d:\\QX が 読めません: d:\\QX に つながりません"},
      {"q:\\QX", "q:\\QX が 読めません: ドライブ q: が 決まっていません(SORAMITO_DRIVES で 決めます)"},
      {"c:\\FILE", "c:\\FILE は ファイルです。記録フォルダでは ありません"},
      {"c:\\Documents", "c:\\Documents は 記録フォルダでは ありません(RFn も menu.ini も ありません)"},
      {documents, documents + " は 記録フォルダでは ありません(RFn も menu.ini も ありません)"},
      {(w.driveC() / "FILE").string(), (w.driveC() / "FILE").string() + " は ファイルです。記録フォルダでは ありません"},
  };
  const std::map<std::string, std::string> before = snapshot(w.driveC());
  for (const auto& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", c.folder}, {"finish", c.folder}, {"csv", c.folder, "--grade", "1", "--class", "1"}}) {
      SCOPED_TRACE(args[0] + " " + c.folder);
      const Said said = tool(args);
      EXPECT_EQ(said.status, 2);
      EXPECT_EQ(said.out, "");
      EXPECT_EQ(said.err, "soramito-records: " + c.line + "\n");
    }
  }
  EXPECT_EQ(snapshot(w.driveC()), before) << "nothing made";
  platform::files::DriveTable::instance().unmap('d');
}

// A folder that holds nothing of the program's yet (a new share's records folder, no RFn in it) on a
// mount whose locks stay on this machine: the check says so first, as it does of a records folder,
// then that it is no records folder, status 2. Finish and csv say only the latter.
TEST_F(RecordsTool, TheCheckOfAFolderWithNothingYetStillSaysWhereLocksStayOnThisMachine) {
  fs::create_directories(w.driveC() / "NEWQX");
  const platform::files::LocksStayHereForTests fuse;
  const std::string fuseLine = "c:\\NEWQX は ほかの 機械に ロックが とどかない つなぎかたです(FUSE)(README)\n";
  const std::string noRecords = "soramito-records: c:\\NEWQX は 記録フォルダでは ありません(RFn も menu.ini も ありません)\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"check", "c:\\NEWQX"}, {"finish", "c:\\NEWQX"}}) {
    SCOPED_TRACE(args[0]);
    const Said said = tool(args);
    EXPECT_EQ(said.status, 2);
    EXPECT_EQ(said.out, args[0] == "check" ? fuseLine : "");
    EXPECT_EQ(said.err, noRecords);
  }
}

// One file under two unit names is found, and its records are counted once in the totals.
TEST_F(RecordsTool, AFileUnderTwoUnitNamesCountsOnce) {
  fs::remove(unitFile("GEN11"));
  fs::create_hard_link(unitFile("KA11"), unitFile("GEN11"));
  const Said said = tool({"check", kFolder});
  EXPECT_EQ(said.status, 1);
  // KA11's 3 records once: GEN11's own record is gone, and with it none of the pupils.
  EXPECT_EQ(said.lines(), (std::vector<std::string>{
                              "c:\\QX\\RFn\\KA11.RF は c:\\QX\\RFn\\GEN11.RF と 同じ ファイルの 二つめの 名前です",
                              "合計: 見つかった もの 1、単元 4、記録 6、記録の ある 人 6"}));
}

// A clearing stopped after its file was set aside (an old backup in RFnBack already under its date):
// finish puts the records where the clearing promised, says so, and leaves nothing for the check to
// find; no new records file is made.
TEST_F(RecordsTool, FinishPutsTheSetAsideRecordsWhereTheClearingPromised) {
  records::backUpTogether(records::unitBackups(kFolder, "KA11"), [](const records::Backup&) {});
  const Bytes oldBackup = readBytes(back() / "KA11.RF");
  book("KA11", 1, 1, run(records::BookingRow::Passed, 20, 3, 40));
  const Bytes records = readBytes(unitFile("KA11"));
  stopClearingAfterSetAside("KA11");
  const Said said = tool({"finish", kFolder});
  EXPECT_EQ(said.status, 0) << said.out << said.err;
  // The old backup goes to its date first.
  EXPECT_TRUE(said.out.starts_with("c:\\QX\\RFnBack\\KA11.RF → c:\\QX\\RFnBack\\KA11_")) << said.out;
  EXPECT_TRUE(said.out.ends_with(".RF\nc:\\QX\\RFn\\.KA11.RF.moving → c:\\QX\\RFnBack\\KA11.RF\n")) << said.out;
  EXPECT_EQ(readBytes(back() / "KA11.RF"), records);
  int dated = 0;
  for (const auto& e : fs::directory_iterator(back()))
    if (e.path().filename().string().starts_with("KA11_")) dated += readBytes(e.path()) == oldBackup;
  EXPECT_EQ(dated, 1) << "the old backup under its date";
  EXPECT_FALSE(fs::exists(unitFile("KA11"))) << "no blank file made";
  EXPECT_EQ(tool({"check", kFolder}).status, 0);
  const Said again = tool({"finish", kFolder});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "止まった 記録消去は ありません。何も 移していません\n");
}

// A set-aside file that another machine still has open and locked (a booking that began before the
// clearing set it aside) cannot be finished now: finish says so, moves nothing, and ends with 1; once
// the machine lets go, it finishes.
TEST_F(RecordsTool, FinishTellsWhatAnotherMachineStillHoldsAndFinishesItLater) {
  stopClearingAfterSetAside();
  HeldRecord other;
  other.hold(kFolder + std::string("\\RFn\\.KA11.RF.moving"), 3, records::kUnitRecordLength);
  Said held;
  {
    const platform::files::LockRetryForTests shortRetry(200);
    const records::ClearingStepsForTests copying(true, {});
    held = tool({"finish", kFolder});
  }
  EXPECT_EQ(held.status, 1) << held.out << held.err;
  EXPECT_EQ(held.out, "c:\\QX\\RFn\\.KA11.RF.moving は 移せませんでした(いま 記録を使っている人がいます)\n");
  EXPECT_TRUE(fs::exists(rfn() / ".KA11.RF.moving"));
  EXPECT_FALSE(fs::exists(back() / "KA11.RF"));
  other.free();
  const Said later = tool({"finish", kFolder});
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.out, "c:\\QX\\RFn\\.KA11.RF.moving → c:\\QX\\RFnBack\\KA11.RF\n");
}

// Where the client fails every call on the set-aside records once one failed (the look at them and the
// listing of RFn after the one that found them) while another machine has the turn: records that
// cannot be looked at are no records that are not there. Finish says they could not be moved now and
// ends 1, never that no stopped clearing waits.
TEST_F(RecordsTool, FinishNeverTakesAFailedLookAndAFailedListingForNothingWaiting) {
  stopClearingAfterSetAside();
  // Another machine's turn, kept a moment ago.
  const std::string another = "soramito-turn 8d4b0f1e-another-machine 0000004242 0123456789abcdef 00000003\n";
  writeBytes(qx() / ".clearing", Bytes(another.begin(), another.end()));
  const std::string rfnPath = rfn().string();
  int listings = 0;
  Said said;
  {
    const platform::files::LockRetryForTests shortRetry(300);
    const platform::files::LostAnswersForTests failing(
        [&](platform::files::CallKind kind, std::string_view path) {
          using platform::files::CallKind;
          using platform::files::LostAs;
          if (kind == CallKind::Lookup && path.ends_with(".moving")) return LostAs::WithoutDoing;
          if (kind == CallKind::Listing && path == rfnPath && ++listings > 1) return LostAs::WithoutDoing;
          return LostAs::None;
        },
        EIO);
    said = tool({"finish", kFolder});
  }
  EXPECT_GT(listings, 1) << "RFn never listed after the look failed";
  EXPECT_EQ(said.status, 1) << said.out << said.err;
  EXPECT_EQ(said.out, "c:\\QX\\RFn\\.KA11.RF.moving は 移せませんでした(いま 記録を使っている人がいます)\n");
  EXPECT_TRUE(fs::exists(rfn() / ".KA11.RF.moving"));
}

// A set-aside file that this account may not move on (the backup folder another account's, which
// this one may not write into): finish names that folder, never the records folder, and ends 1.
TEST_F(RecordsTool, FinishNamesWhatThisAccountMayNotMove) {
  stopClearingAfterSetAside();
  for (const auto& entry : fs::recursive_directory_iterator(w.driveC()))
    fs::permissions(entry.path(), fs::perms::others_all, fs::perm_options::add);
  for (fs::path p = qx(); !p.empty() && p != p.root_path(); p = p.parent_path())
    fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(back(), fs::perms::others_write, fs::perm_options::remove);
  const Said said = asAnotherAccount([] { return tool({"finish", kFolder}); });
  EXPECT_EQ(said.status, 1) << said.out;
  EXPECT_EQ(said.out,
            "c:\\QX\\RFn\\.KA11.RF.moving は 移せませんでした(c:\\QX\\RFnBack は この アカウントでは 書けません)\n");
  EXPECT_TRUE(fs::exists(rfn() / ".KA11.RF.moving"));
}

// A server with Windows share modes keeps a file busy while a client has it open: the set-aside file
// cannot be moved now, and the line says so as for a file another machine holds, in the program's
// words.
TEST_F(RecordsTool, FinishSaysABusyFileIsInUse) {
  stopClearingAfterSetAside();
  const int otherClient = ::open((rfn() / ".KA11.RF.moving").c_str(), O_RDONLY);
  ASSERT_GE(otherClient, 0);
  Said busy;
  {
    const platform::files::ShareFaultForTests shareModes(platform::files::Fault::Busy, EBUSY);
    busy = tool({"finish", kFolder});
  }
  ::close(otherClient);
  EXPECT_EQ(busy.status, 1) << busy.out << busy.err;
  EXPECT_EQ(busy.out, "c:\\QX\\RFn\\.KA11.RF.moving は 移せませんでした(いま 記録を使っている人がいます)\n");
  EXPECT_TRUE(fs::exists(rfn() / ".KA11.RF.moving"));
  EXPECT_EQ(tool({"finish", kFolder}).status, 0);
}

// A clearing of the name file stopped the same way, and a unit's stopped while dating its old backup
// (its file set aside already): both are finished in one go.
TEST_F(RecordsTool, FinishFinishesTheNameFileAndAnOldBackupOnItsWayToItsDate) {
  const Bytes names = readBytes(qx() / "name.RF");
  {
    records::ClearingStepsForTests stop(true, [](std::string_view step) {
      if (step == "set aside") rt::fail(rt::err::kDiskFull, "test", "stopped");
    });
    EXPECT_EQ(failureNumber([] {
                records::backUpTogether({records::nameBackup(kFolder)}, [](const records::Backup&) {});
              }),
              rt::err::kDiskFull);
  }
  // KA12's backup is there: the clearing sets the file aside and is stopped there; its old backup set
  // aside on its way to its date, as a clearing of an earlier version left it.
  stopClearingAfterSetAside("KA12");
  fs::rename(back() / "KA12.RF", back() / ".KA12.RF.moving");
  ASSERT_TRUE(fs::exists(qx() / ".name.RF.moving"));
  ASSERT_TRUE(fs::exists(back() / ".KA12.RF.moving"));
  const Said checked = tool({"check", kFolder});
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(checked.out.find("c:\\QX\\RFnBack\\.KA12.RF.moving は 止まった 記録消去が よけておいた 古い バックアップです"),
            std::string::npos)
      << checked.out;
  const Said said = tool({"finish", kFolder});
  EXPECT_EQ(said.status, 0) << said.out << said.err;
  EXPECT_NE(said.out.find("c:\\QX\\.name.RF.moving → c:\\QX\\nameBack.RF\n"), std::string::npos) << said.out;
  EXPECT_NE(said.out.find("c:\\QX\\RFnBack\\.KA12.RF.moving → c:\\QX\\RFnBack\\KA12_"), std::string::npos) << said.out;
  EXPECT_EQ(readBytes(qx() / "nameBack.RF"), names);
  EXPECT_NE(said.out.find("c:\\QX\\RFn\\.KA12.RF.moving → c:\\QX\\RFnBack\\KA12.RF\n"), std::string::npos) << said.out;
  EXPECT_FALSE(fs::exists(unitFile("KA12"))) << "no blank file made";
  EXPECT_EQ(tool({"check", kFolder}).status, 0);
}

// The class's results: a byte-order mark, CR LF line ends, a row per pupil with the name from the
// name list, the units asked in their order (or each unit with records of this class, in the
// table's order), a name that holds a comma or a quote quoted as RFC 4180 quotes it.
TEST_F(RecordsTool, TheResultsOfAClassAreACsvThatASpreadsheetOpens) {
  records::storeName(at(1, 1), 5, {"や,\"ま\"だ", 0});
  const Said all = tool({"csv", kFolder, "--grade", "1", "--class", "1"});
  EXPECT_EQ(all.status, 0) << all.err;
  ASSERT_TRUE(all.out.starts_with("\xEF\xBB\xBF"));
  std::vector<std::string> rows;
  for (size_t at = 3; at < all.out.size();) {
    const size_t end = all.out.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    rows.push_back(all.out.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows[0],
            "番号,名前,KA11 分,KA11 正,KA11 誤,KA11 試,KA12 分,KA12 正,KA12 誤,KA12 試,"
            "GEN11 分,GEN11 正,GEN11 誤,GEN11 試,M_TOBI2 分,M_TOBI2 正,M_TOBI2 誤,M_TOBI2 試")
      << "the units with records of this class, in the table's order";
  EXPECT_EQ(rows[3], "3,たろう,2,1,1,0,0,0,0,0,0,1,0,0,0,0,0,0");
  EXPECT_EQ(rows[5], "5,\"や,\"\"ま\"\"だ\",0,0,0,0,0,0,0,0,0,0,0,0,1,1,0,0");
  EXPECT_EQ(rows[9], "9,,0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(rows[49], "49,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

  const Said asked = tool({"csv", kFolder, "--grade", "1", "--class", "1", "--unit", "gen11", "--unit", "KA11"});
  EXPECT_EQ(asked.status, 0);
  EXPECT_TRUE(asked.out.starts_with("\xEF\xBB\xBF番号,名前,GEN11 分,GEN11 正,GEN11 誤,GEN11 試,KA11 分,KA11 正,"
                                    "KA11 誤,KA11 試\r\n1,,0,0,0,0,0,0,0,0\r\n"))
      << "the units asked, in their order";
  // A unit asked with no records at all, in a class that has none: zeros, and nothing made.
  const Said none = tool({"csv", kFolder, "--grade", "6", "--class", "20", "--unit", "KA11", "--unit", "TOKEI3"});
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.out.find("\r\n49,,0,0,0,0,0,0,0,0\r\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(unitFile("TOKEI3")));
}

// Names as the screens show them, without the blanks around them, and never a formula: a name that
// begins with "=", "+", "-", "@", a tab or a CR reads as text, with the "'" before it that spreadsheets
// take for that (and quoted); such a character inside a name changes nothing.
TEST_F(RecordsTool, TheCsvGivesNamesAsTheScreensShowThemAndNeverAFormula) {
  const struct {
    int pupil;
    std::string name, field;
  } names[] = {
      {3, "　たろう　", "たろう"},
      {5, "=1+2", "\"'=1+2\""},
      {6, "+81 3", "\"'+81 3\""},
      {7, "-5", "\"'-5\""},
      {8, "@SUM(A1)", "\"'@SUM(A1)\""},
      {9, "\tはな", "\"'\tはな\""},
      {10, "\rはな", "\"'\rはな\""},
      {11, "　=A1", "\"'=A1\""},
      {12, "はな=子", "はな=子"},
  };
  for (const auto& n : names) records::storeName(at(1, 1), n.pupil, {n.name, 0});
  const Said said = tool({"csv", kFolder, "--grade", "1", "--class", "1", "--unit", "GEN11"});
  ASSERT_EQ(said.status, 0) << said.err;
  for (const auto& n : names) {
    SCOPED_TRACE(n.pupil);
    const std::string row = "\r\n" + std::to_string(n.pupil) + "," + n.field + ",";
    EXPECT_NE(said.out.find(row), std::string::npos) << said.out.substr(0, 600);
  }
}

TEST_F(RecordsTool, BadArgumentsGetOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frobnicate", kFolder},
      {"check"},
      {"check", "--all"},
      {"check", kFolder, "extra"},
      {"finish", kFolder, "--grade", "1"},
      {"csv", kFolder},
      {"csv", kFolder, "--grade", "1"},
      {"csv", kFolder, "--grade", "7", "--class", "1"},
      {"csv", kFolder, "--grade", "1", "--class", "21"},
      {"csv", kFolder, "--grade", "1", "--class", "x"},
      {"csv", kFolder, "--grade", "1", "--class", "1", "--unit", "KA99"},
      {"csv", kFolder, "--grade", "1", "--class", "1", "--unit"},
      {"csv", kFolder, "--grade", "1", "--class", "1", "--pupil", "3"},
  };
  const std::map<std::string, std::string> before = snapshot(qx());
  for (const std::vector<std::string>& args : bad) {
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    SCOPED_TRACE(shown);
    const Said said = tool(args);
    EXPECT_EQ(said.status, 2);
    EXPECT_EQ(said.out, "");
    EXPECT_TRUE(said.err.starts_with("soramito-records: ")) << said.err;
    EXPECT_EQ(std::count(said.err.begin(), said.err.end(), '\n'), 1) << said.err;
    EXPECT_NE(said.err.find("--help)"), std::string::npos) << "says where the help is: " << said.err;
  }
  EXPECT_EQ(snapshot(qx()), before);
}

TEST_F(RecordsTool, EachCommandHasItsHelp) {
  const struct {
    std::vector<std::string> args;
    std::string words;
  } helps[] = {
      {{"--help"}, "使い方: soramito-records check  <記録フォルダ>"},
      {{"-h"}, "使い方: soramito-records check  <記録フォルダ>"},
      {{"check", "--help"}, "使い方: soramito-records check <記録フォルダ>"},
      {{"finish", "-h"}, "使い方: soramito-records finish <記録フォルダ>"},
      {{"csv", kFolder, "--help"}, "使い方: soramito-records csv <記録フォルダ> --grade 年 --class 組"},
  };
  for (const auto& h : helps) {
    const Said said = tool(h.args);
    EXPECT_EQ(said.status, 0);
    EXPECT_TRUE(said.out.starts_with(h.words)) << said.out;
    EXPECT_EQ(said.err, "");
  }
}

#ifdef SORAMITO_RECORDS_TOOL
// The installed program, run as a shell runs it: a folder given as a path of this machine is shown as
// given, and the statuses are the program's.
TEST_F(RecordsTool, TheProgramRunsFromAShell) {
  const auto shell = [](const std::string& command) {
    Said said;
    FILE* p = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) said.out.append(buffer, n);
    const int status = ::pclose(p);
    said.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return said;
  };
  const std::string tool = SORAMITO_RECORDS_TOOL;
  EXPECT_EQ(shell(tool + " --help").status, 0);
  EXPECT_EQ(shell(tool + " check 2>/dev/null").status, 2);
  std::ofstream(unitFile("KA11"), std::ios::binary | std::ios::app) << "abc";
  const Said said = shell("SORAMITO_DRIVES= " + tool + " check '" + qx().string() + "'");
  EXPECT_EQ(said.status, 1);
  EXPECT_TRUE(said.out.starts_with(qx().string() + "/RFn/KA11.RF は とちゅうで 切れています")) << said.out;
  EXPECT_EQ(shell("SORAMITO_DRIVES='c=" + w.driveC().string() + "' " + tool + " check 'c:\\QX' >/dev/null").status, 1);
}
#endif

}  // namespace
}  // namespace sora::test
