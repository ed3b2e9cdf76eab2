// The records password as a setting of the records folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <cctype>

#include "platform/files/calls.h"
#include "records/password.h"
#include "runtime/cp932.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

class RecordsPassword : public RecordsTest {
protected:
  std::filesystem::path passwordFile() const { return qx() / "password.txt"; }
  static bool passwordKeyMatches(int index, std::string_view key) {
    return records::readPassword("c:\\QX").matches(index, key);
  }
  static records::StoredPassword::State state() { return records::readPassword("c:\\QX").state(); }
};

TEST_F(RecordsPassword, EachRecordsFolderHasItsOwnKeys) {
  records::setRecordsPassword("c:\\QX", "qx");
  std::filesystem::create_directories(w.driveC() / "other");
  records::setRecordsPassword("c:\\other", "k9");
  EXPECT_TRUE(records::readPassword("c:\\other").matches(0, "k"));
  EXPECT_FALSE(records::readPassword("c:\\other").matches(0, "q"));
  EXPECT_TRUE(passwordKeyMatches(0, "q")) << "the folder beside it keeps the keys it had";
}

// A pupil's account may delete the file (it writes the records folder): that must bring back no keys.
TEST_F(RecordsPassword, WithoutThePasswordFileNoKeyOpens) {
  records::setRecordsPassword("c:\\QX", "qx");
  EXPECT_EQ(state(), records::StoredPassword::State::Set);
  EXPECT_TRUE(passwordKeyMatches(0, "q"));
  EXPECT_TRUE(passwordKeyMatches(1, "x"));
  EXPECT_FALSE(passwordKeyMatches(0, "x"));
  EXPECT_FALSE(passwordKeyMatches(1, "X"));
  EXPECT_FALSE(passwordKeyMatches(0, "qx"));
  EXPECT_FALSE(passwordKeyMatches(0, ""));
  EXPECT_FALSE(passwordKeyMatches(2, "q"));
  std::filesystem::remove(passwordFile());
  EXPECT_EQ(state(), records::StoredPassword::State::NotSet);
  for (const int index : {0, 1})
    for (const char* key : {"q", "x", "", " ", "0"}) EXPECT_FALSE(passwordKeyMatches(index, key)) << index << key;
}

TEST_F(RecordsPassword, NewKeysReplaceTheDefaultAndAreNotStoredInTheClear) {
  records::setRecordsPassword("c:\\QX", "#7");
  EXPECT_TRUE(passwordKeyMatches(0, "#"));
  EXPECT_TRUE(passwordKeyMatches(1, "7"));
  EXPECT_FALSE(passwordKeyMatches(0, "q"));
  EXPECT_FALSE(passwordKeyMatches(1, "#"));
  const Bytes file = readBytes(passwordFile());
  const std::string text(file.begin(), file.end());
  EXPECT_EQ(text.find("#7"), std::string::npos);
  EXPECT_EQ(text.rfind("sha256:", 0), 0u);
}

TEST_F(RecordsPassword, EachSettingHasItsOwnSalt) {
  records::setRecordsPassword("c:\\QX", "ab");
  const Bytes first = readBytes(passwordFile());
  records::setRecordsPassword("c:\\QX", "ab");
  EXPECT_NE(readBytes(passwordFile()), first);
  EXPECT_TRUE(passwordKeyMatches(0, "a"));
}

TEST_F(RecordsPassword, UnfitKeysAreRefused) {
  for (const char* keys : {"", "a", "abc", "a ", "0a", "a0", "\x1b" "a", "a\x7f", "\x7f" "a"})
    EXPECT_THROW(records::setRecordsPassword("c:\\QX", keys), std::invalid_argument) << keys;
  EXPECT_THROW(records::setRecordsPassword("c:\\QX", "あ"), std::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(passwordFile()));
  records::setRecordsPassword("c:\\QX", "!~");  // the first and the last printable key
  EXPECT_TRUE(passwordKeyMatches(1, "~"));
}

// A key is one printable byte that a teacher can type and read back: every byte from "!" to "~" but
// "0" (the prompt's key to leave), and none else: no blank, no control character, not DEL, no byte of a
// two-byte character. Each byte is tried as either key beside a fit one.
TEST_F(RecordsPassword, OnlyPrintableOneByteKeysAreTaken) {
  for (int b = 0; b < 256; ++b) {
    const char c = char(b);
    const bool fit = b >= 0x21 && b <= 0x7E && c != '0';
    for (const std::string& keys : {std::string{c, 'k'}, std::string{'k', c}})
      EXPECT_EQ(records::passwordKeysProblem(keys).empty(), fit) << "byte " << b;
  }
}

TEST_F(RecordsPassword, ADamagedSettingOpensNothing) {
  for (const std::string& text : std::vector<std::string>{"", "garbage", "sha256:1:00:11:22", "sha256:x:aa:bb:cc",
                                 "sha256:0:" + std::string(32, 'a') + ":" + std::string(64, 'b') +
                                     ":" + std::string(64, 'c')}) {
    writeBytes(passwordFile(), Bytes(text.begin(), text.end()));
    EXPECT_EQ(state(), records::StoredPassword::State::Damaged) << text;
    for (const char* key : {"q", "x", "a", ""}) {
      EXPECT_FALSE(passwordKeyMatches(0, key)) << text;
      EXPECT_FALSE(passwordKeyMatches(1, key)) << text;
    }
  }
}

// The tool's line changed by hand in any way, even one that a lenient hex reading would overlook
// (letters that are no hex digits put into the salt or a hash, a blank, capitals, the round count
// written otherwise), is damaged: the right keys no longer open.
TEST_F(RecordsPassword, ALineNotExactlyTheToolsIsDamaged) {
  records::setRecordsPassword("c:\\QX", "qx");
  const Bytes file = readBytes(passwordFile());
  const std::string line(file.begin(), file.end() - 2);  // without its CR LF
  const size_t salt = line.find(':', 7) + 1;
  const size_t firstHash = line.find(':', salt) + 1;
  const size_t secondHash = line.find(':', firstHash) + 1;
  const auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  struct Case {
    const char* change;
    std::string line;
  };
  const Case cases[] = {
      {"zz in the salt", line.substr(0, salt + 4) + "zz" + line.substr(salt + 4)},
      {"zz in the first hash", line.substr(0, firstHash + 2) + "zz" + line.substr(firstHash + 2)},
      {"zz in the second hash", line.substr(0, secondHash) + "zz" + line.substr(secondHash)},
      {"a blank in the salt", line.substr(0, salt + 6) + " " + line.substr(salt + 6)},
      {"a capital salt", line.substr(0, salt) + upper(line.substr(salt, firstHash - salt)) + line.substr(firstHash)},
      {"the rounds with a leading zero", "sha256:020000" + line.substr(salt - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    ASSERT_NE(c.line, line);
    writeBytes(passwordFile(), Bytes(c.line.begin(), c.line.end()));
    const records::StoredPassword stored = records::readPassword("c:\\QX");
    EXPECT_EQ(stored.state(), records::StoredPassword::State::Damaged);
    EXPECT_FALSE(stored.matches(0, "q"));
    EXPECT_FALSE(stored.matches(1, "x"));
  }
  writeBytes(passwordFile(), Bytes(line.begin(), line.end()));
  EXPECT_TRUE(passwordKeyMatches(0, "q") && passwordKeyMatches(1, "x")) << "the line itself still opens";
}

// A file longer than a password file can be is damaged whatever it begins with, and it is not read
// on: every key typed at a prompt would wait for the whole of it. What an editor adds to the tool's
// line (blank lines, blanks) still leaves the keys in force.
TEST_F(RecordsPassword, AFileLongerThanAPasswordIsDamagedAndNotReadOn) {
  records::setRecordsPassword("c:\\QX", "qx");
  const Bytes line = readBytes(passwordFile());
  struct Case {
    std::string tail;
    uintmax_t size;  // the file made this long, sparse, when not 0
    bool opens;
  };
  const Case cases[] = {{"\r\n\r\n  \r\n\x1a", 0, true},
                        {std::string(400, ' '), 0, false},
                        {"", uintmax_t(100) << 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail.size() + c.size);
    Bytes file = line;
    file.insert(file.end(), c.tail.begin(), c.tail.end());
    writeBytes(passwordFile(), file);
    if (c.size) std::filesystem::resize_file(passwordFile(), c.size);
    const platform::files::CallCounts before = platform::files::fileSystemCalls();
    const records::StoredPassword stored = records::readPassword("c:\\QX");
    EXPECT_LE((platform::files::fileSystemCalls() - before).of(platform::files::CallKind::Read), 2u);
    EXPECT_EQ(stored.state(), c.opens ? records::StoredPassword::State::Set : records::StoredPassword::State::Damaged);
    EXPECT_EQ(stored.matches(0, "q") && stored.matches(1, "x"), c.opens);
  }
}

}  // namespace
}  // namespace sora::test
