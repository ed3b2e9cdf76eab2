#include "records/password.h"

#include <QByteArray>
#include <QList>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <optional>
#include <stdexcept>

#include "platform/files.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;

namespace {

// Format tag of the file's one line: "<tag>:<rounds>:<salt>:<hash of key 1>:<hash of key 2>", hex.
constexpr std::string_view kTag = "sha256";
constexpr int kRounds = 20000;
constexpr int kSaltBytes = 16;

std::string filePath(std::string_view folder) {
  return std::string(folder) + "\\" + std::string(kPasswordFileName);
}

QByteArray keyHash(const QByteArray& salt, int rounds, int index, std::string_view key) {
  QByteArray h = salt;
  h.append(static_cast<char>('1' + index));
  h.append(key.data(), static_cast<qsizetype>(key.size()));
  for (int i = 0; i < rounds; ++i) h = QCryptographicHash::hash(h + salt, QCryptographicHash::Sha256);
  return h;
}

struct Stored {
  int rounds = 0;
  QByteArray salt;
  QByteArray hashes[2];
};

std::optional<Stored> parse(const std::string& line) {
  const QList<QByteArray> parts = QByteArray::fromStdString(line).trimmed().split(':');
  if (parts.size() != 5 || parts[0].toStdString() != kTag) return std::nullopt;
  Stored s;
  bool ok = false;
  s.rounds = parts[1].toInt(&ok);
  // Only the tool's own round count: a file that asks for more would make every key typed slow.
  if (!ok || s.rounds != kRounds) return std::nullopt;
  s.salt = QByteArray::fromHex(parts[2]);
  s.hashes[0] = QByteArray::fromHex(parts[3]);
  s.hashes[1] = QByteArray::fromHex(parts[4]);
  if (s.salt.isEmpty() || s.hashes[0].size() != 32 || s.hashes[1].size() != 32) return std::nullopt;
  return s;
}

// Every byte compared, so the time taken says nothing about where a hash differs.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

bool passwordIsSet(std::string_view recordsFolder) { return files::exists(filePath(recordsFolder)); }

bool passwordKeyMatches(std::string_view recordsFolder, int index, std::string_view key) {
  if (index < 0 || index > 1) return false;
  const std::string path = filePath(recordsFolder);
  std::vector<std::string> lines;
  try {
    lines = files::readLines(path);
  } catch (const rt::Failure&) {
    return false;
  }
  const std::optional<Stored> s = lines.empty() ? std::nullopt : parse(lines.front());
  if (!s) return false;
  return sameBytes(keyHash(s->salt, s->rounds, index, key), s->hashes[index]);
}

std::string passwordKeysProblem(std::string_view keys) {
  if (keys.size() != 2) return "the password is exactly two keys";
  for (char c : keys) {
    if (c == ' ') return "a key cannot be a blank";
    if (c < 0x21 || c > 0x7E) return "each key must be a printable one-byte character";
    if (c == '0') return "\"0\" breaks off at the password prompt and cannot be a key";
  }
  return {};
}

void setRecordsPassword(std::string_view recordsFolder, std::string_view keys) {
  const std::string problem = passwordKeysProblem(keys);
  if (!problem.empty()) throw std::invalid_argument(problem);
  QByteArray salt(kSaltBytes, '\0');
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  std::string line = std::string(kTag) + ":" + std::to_string(kRounds) + ":" +
                     salt.toHex().toStdString();
  for (int i = 0; i < 2; ++i)
    line += ":" + keyHash(salt, kRounds, i, keys.substr(size_t(i), 1)).toHex().toStdString();
  files::writeLinesWithoutLink(filePath(recordsFolder), {line});
}

}  // namespace sora::records
