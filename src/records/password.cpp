#include "records/password.h"

#include <QByteArray>
#include <QList>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/reads.h"
#include "platform/files/writes.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;

namespace {

// Format tag of the file's one line: "<tag>:<rounds>:<salt>:<hash of key 1>:<hash of key 2>", hex.
constexpr std::string_view kTag = "sha256";
constexpr int kRounds = 20000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

constexpr size_t digitsOf(int n) { return n < 10 ? 1 : 1 + digitsOf(n / 10); }
// The tool's line with its CR LF.
constexpr size_t kLineBytes = kTag.size() + 1 + digitsOf(kRounds) + 1 + 2 * kSaltBytes + 2 * (1 + 2 * kHashBytes) + 2;
// The most a password file can hold, with room for what an editor adds (blanks, line ends, an
// end-of-file mark). A prompt waits for this read before its first key: a longer file is not read on.
constexpr size_t kMostFileBytes = 2 * kLineBytes;

QByteArray keyHash(const QByteArray& salt, int rounds, int index, std::string_view key) {
  QByteArray h = salt;
  h.append(static_cast<char>('1' + index));
  h.append(key.data(), static_cast<qsizetype>(key.size()));
  for (int i = 0; i < rounds; ++i) h = QCryptographicHash::hash(h + salt, QCryptographicHash::Sha256);
  return h;
}

struct Parsed {
  QByteArray salt;
  QByteArray hashes[2];
};

// Exactly `bytes` bytes in the tool's hex: two lower-case digits a byte and nothing else. Qt's decoder
// skips what is not a digit, which would let a line with a damaged salt still open.
std::optional<QByteArray> toolHex(const QByteArray& text, int bytes) {
  if (text.size() != 2 * bytes) return std::nullopt;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  return QByteArray::fromHex(text);
}

// The tool's line and nothing else; any other line is damaged and opens nothing.
std::optional<Parsed> parse(const std::string& line) {
  const QList<QByteArray> parts = QByteArray::fromStdString(line).trimmed().split(':');
  // Only the tool's own round count, written as the tool writes it: a file that asks for more would
  // make every key typed slow.
  if (parts.size() != 5 || parts[0].toStdString() != kTag || parts[1].toStdString() != std::to_string(kRounds))
    return std::nullopt;
  const std::optional<QByteArray> salt = toolHex(parts[2], kSaltBytes);
  const std::optional<QByteArray> first = toolHex(parts[3], kHashBytes);
  const std::optional<QByteArray> second = toolHex(parts[4], kHashBytes);
  if (!salt || !first || !second) return std::nullopt;
  return Parsed{*salt, {*first, *second}};
}

// Every byte compared, so the time taken says nothing about where a hash differs.
bool sameBytes(const QByteArray& a, const std::string& b) {
  if (static_cast<size_t>(a.size()) != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[static_cast<size_t>(i)]);
  return diff == 0;
}

}  // namespace

std::string passwordFilePath(std::string_view recordsFolder) {
  return std::string(recordsFolder) + "\\" + std::string(kPasswordFileName);
}

StoredPassword readPassword(std::string_view recordsFolder) {
  StoredPassword stored;
  std::optional<std::vector<std::string>> lines;
  try {
    lines = files::readLinesWithin(passwordFilePath(recordsFolder), kMostFileBytes);
  } catch (const files::ShareTrouble&) {
    throw;
  } catch (const rt::Failure& f) {
    const bool missing = f.number() == rt::err::kNotFound || f.number() == rt::err::kNoDrive;
    // A password missing with the records folder is a share gone away, not a password never set.
    if (missing) files::failUnlessReached(recordsFolder);
    stored.state_ = missing ? StoredPassword::State::NotSet : StoredPassword::State::Damaged;
    return stored;
  }
  const std::optional<Parsed> p = lines && !lines->empty() ? parse(lines->front()) : std::nullopt;
  if (!p) {
    stored.state_ = StoredPassword::State::Damaged;
    return stored;
  }
  stored.state_ = StoredPassword::State::Set;
  stored.salt_ = p->salt.toStdString();
  for (int i = 0; i < 2; ++i) stored.hashes_[i] = p->hashes[i].toStdString();
  return stored;
}

bool StoredPassword::matches(int index, std::string_view key) const {
  if (state_ != State::Set || index < 0 || index > 1) return false;
  return sameBytes(keyHash(QByteArray::fromStdString(salt_), kRounds, index, key), hashes_[index]);
}

std::string passwordKeysProblem(std::string_view keys) {
  if (keys.size() != 2) return "パスワードは ちょうど 2つの キーです";
  for (char c : keys) {
    if (c == ' ') return "空白は キーに できません";
    if (c < 0x21 || c > 0x7E) return "キーは 1バイトの 印字できる 文字です";
    if (c == '0') return "\"0\" は パスワードの 画面で 中止の キーなので、キーに できません";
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
  // The teacher's own: it takes no write bits from the records folder, which the pupils write.
  files::writeLinesWithoutLink(passwordFilePath(recordsFolder), {line}, files::Sharing::Own);
}

}  // namespace sora::records
