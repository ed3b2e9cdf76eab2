// The records password as a setting of the records folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>

#include "records/password.h"
#include "runtime/cp932.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

class RecordsPassword : public RecordsTest {
protected:
  std::filesystem::path passwordFile() const { return qx() / "password.txt"; }
  static bool passwordKeyMatches(int index, std::string_view key) {
    return records::passwordKeyMatches("c:\\QX", index, key);
  }
};

TEST_F(RecordsPassword, EachRecordsFolderHasItsOwnKeys) {
  records::setRecordsPassword("c:\\QX", "qx");
  std::filesystem::create_directories(w.driveC() / "other");
  records::setRecordsPassword("c:\\other", "k9");
  EXPECT_TRUE(records::passwordKeyMatches("c:\\other", 0, "k"));
  EXPECT_FALSE(records::passwordKeyMatches("c:\\other", 0, "q"));
  EXPECT_TRUE(passwordKeyMatches(0, "q")) << "the folder beside it keeps the keys it had";
}

// A pupil's account may delete the file (it writes the records folder): that must bring back no keys.
TEST_F(RecordsPassword, WithoutThePasswordFileNoKeyOpens) {
  records::setRecordsPassword("c:\\QX", "qx");
  EXPECT_TRUE(records::passwordIsSet("c:\\QX"));
  EXPECT_TRUE(passwordKeyMatches(0, "q"));
  EXPECT_TRUE(passwordKeyMatches(1, "x"));
  EXPECT_FALSE(passwordKeyMatches(0, "x"));
  EXPECT_FALSE(passwordKeyMatches(1, "X"));
  EXPECT_FALSE(passwordKeyMatches(0, "qx"));
  EXPECT_FALSE(passwordKeyMatches(0, ""));
  EXPECT_FALSE(passwordKeyMatches(2, "q"));
  std::filesystem::remove(passwordFile());
  EXPECT_FALSE(records::passwordIsSet("c:\\QX"));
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
  for (const char* keys : {"", "a", "abc", "a ", "0a", "a0", "\x1b" "a"})
    EXPECT_THROW(records::setRecordsPassword("c:\\QX", keys), std::invalid_argument) << keys;
  EXPECT_THROW(records::setRecordsPassword("c:\\QX", "あ"), std::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(passwordFile()));
}

TEST_F(RecordsPassword, ADamagedSettingOpensNothing) {
  for (const std::string& text : std::vector<std::string>{"", "garbage", "sha256:1:00:11:22", "sha256:x:aa:bb:cc",
                                 "sha256:0:" + std::string(32, 'a') + ":" + std::string(64, 'b') +
                                     ":" + std::string(64, 'c')}) {
    writeBytes(passwordFile(), Bytes(text.begin(), text.end()));
    for (const char* key : {"q", "x", "a", ""}) {
      EXPECT_FALSE(passwordKeyMatches(0, key)) << text;
      EXPECT_FALSE(passwordKeyMatches(1, key)) << text;
    }
  }
}

// A file written by hand with other rounds than the tool's admits no one, however right its hashes:
// a crafted round count could otherwise make every key typed take seconds.
TEST_F(RecordsPassword, OnlyTheRoundsTheToolWritesAreAccepted) {
  const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
  const auto hashOf = [&salt](char index, char key, int rounds) {
    QByteArray h = salt + index + key;
    for (int i = 0; i < rounds; ++i) h = QCryptographicHash::hash(h + salt, QCryptographicHash::Sha256);
    return h.toHex().toStdString();
  };
  for (int rounds : {1, 19999, 20001}) {
    const std::string line = "sha256:" + std::to_string(rounds) + ":" + salt.toHex().toStdString() + ":" +
                             hashOf('1', 'a', rounds) + ":" + hashOf('2', 'b', rounds);
    writeBytes(passwordFile(), Bytes(line.begin(), line.end()));
    EXPECT_FALSE(passwordKeyMatches(0, "a")) << rounds;
    EXPECT_FALSE(passwordKeyMatches(1, "b")) << rounds;
  }
  records::setRecordsPassword("c:\\QX", "ab");
  EXPECT_TRUE(passwordKeyMatches(0, "a"));
  EXPECT_TRUE(passwordKeyMatches(1, "b"));
}

}  // namespace
}  // namespace sora::test
