#pragma once
// A unit's record file as bytes: ten bytes a pupil, in <code>.RF of the records folder's RFn. What
// one booked run leaves in an empty record: the exercises passed (two flag words), the seconds
// studied, passes x 1000 + failed runs, pace x 1000 + the best timed-run count.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sora::test {

using Bytes = std::vector<uint8_t>;

// The ten bytes of slot n in the record file of a unit; empty when the file is shorter.
inline Bytes unitRecordBytes(const std::filesystem::path& recordsFolder, const std::string& code, int slot) {
  std::ifstream in(recordsFolder / "RFn" / (code + ".RF"), std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), {});
  const size_t at = size_t(slot - 1) * 10;
  if (file.size() < at + 10) return {};
  return Bytes(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at) + 10);
}

// A pass of exercise n: its flag, one pass.
inline Bytes passRecord(int exercise, int seconds) {
  const int bit = exercise <= 16 ? 1 << (16 - exercise) : 1 << (32 - exercise);
  const int low = exercise <= 16 ? bit : 0, high = exercise <= 16 ? 0 : bit;
  return {uint8_t(low >> 8), uint8_t(low), uint8_t(high >> 8), uint8_t(high),
          uint8_t(seconds >> 8), uint8_t(seconds), 0x03, 0xE8, 0x00, 0x00};
}
// A failed run: one failed run, the pace one step (5) up.
inline Bytes failRecord(int seconds) {
  return {0, 0, 0, 0, uint8_t(seconds >> 8), uint8_t(seconds), 0x00, 0x01, 0x13, 0x88};
}
// A timed run whose best count, saved, is `best`: no pass and no failed run.
inline Bytes timedRecord(int seconds, int best) {
  return {0, 0, 0, 0, uint8_t(seconds >> 8), uint8_t(seconds), 0, 0, 0, uint8_t(best)};
}

}  // namespace sora::test
