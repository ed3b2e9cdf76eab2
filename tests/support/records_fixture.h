#pragma once
// A records folder on a temporary drive c:, the shared variables and the records' session reset, the
// logged-in class 1 of grade 1 and the unit KA11, and helpers to read and write the files' raw bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/session.h"
#include "shared/vars.h"
#include "support/world.h"

namespace sora::test {

using Bytes = std::vector<uint8_t>;

inline Bytes readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& p, const Bytes& b) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Record r (1-based) of a file's bytes.
inline Bytes recordOf(const Bytes& file, int64_t r, int length) {
  const auto at = static_cast<size_t>((r - 1) * length);
  if (at + static_cast<size_t>(length) > file.size()) return {};
  return Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
               file.begin() + static_cast<std::ptrdiff_t>(at) + length);
}

inline Bytes hex(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) b.push_back(static_cast<uint8_t>(v));
  return b;
}

class RecordsTest : public ::testing::Test {
protected:
  RecordsTest() {
    shared::resetVars();
    records::resetSession();
    std::filesystem::create_directories(qx());
    records::Session& s = records::session();
    s.RECORDS_FOLDER = "c:\\QX";
    s.GRADE = "1";
    s.CLASS = "1";
    s.LEARN_GRADE = "1";
    s.CUR_UNIT_CODE = "KA11";
    s.NAMES_SETTING = "名前無";
  }
  ~RecordsTest() override {
    shared::resetVars();
    records::resetSession();
  }

  std::filesystem::path qx() const { return w.driveC() / "QX"; }
  std::filesystem::path rfn() const { return qx() / "RFn"; }
  std::filesystem::path unitFile(const std::string& code = "KA11") const {
    return rfn() / (code + ".RF");
  }

  World w;
};

}  // namespace sora::test
