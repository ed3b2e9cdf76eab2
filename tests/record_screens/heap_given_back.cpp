// Every case of this program starts with the memory that earlier cases freed given back to the
// system. glibc keeps a freed heap mapped (a long walk through the teacher's screens keeps a picture
// at every step, hundreds of megabytes freed at its end), and a case that forks its machines (a save
// killed before each of its calls, a second machine) then copies the tables of all that memory at
// each fork and faults its pages in again: the same case took five times as long after such a walk.
#include <gtest/gtest.h>
#include <malloc.h>

namespace sora::test {
namespace {

class HeapGivenBack : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ::malloc_trim(0); }
};

const bool kGivenBack = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new HeapGivenBack);
  return true;
}();

}  // namespace
}  // namespace sora::test
