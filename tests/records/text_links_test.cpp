// The text files that the teacher's account writes whole into the records folder (the name list, the
// password), where the pupils' accounts write too: never through a link planted at their names.
#include <gtest/gtest.h>

#include <functional>

#include "records/common.h"
#include "records/namelist.h"
#include "records/password.h"
#include "support/link_refusal.h"
#include "support/records_fixture.h"

namespace sora::test {
namespace {

class TextLinks : public RecordsTest {};

// A link to a file of the teacher's, or one leading nowhere, at the name: the write is refused as at
// every file of the records folder, the link stays, and nothing is written where it leads.
TEST_F(TextLinks, AWriteIsRefusedAndNothingIsWrittenWhereTheLinkLeads) {
  struct Case {
    const char* name;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"name.txt",
       [] { records::exportNameList(records::login("c:\\QX", "1", "1"), [](int64_t, const std::string&) {}); }},
      {"password.txt", [] { records::setRecordsPassword("c:\\QX", "qx"); }},
  };
  writeBytes(w.driveC() / "teachers.txt", Bytes{'t'});
  for (const Case& c : cases)
    for (const char* leadsTo : {"teachers.txt", "missing.txt"}) {
      SCOPED_TRACE(std::string(c.name) + " to " + leadsTo);
      const std::filesystem::path at = qx() / c.name;
      std::filesystem::create_symlink(w.driveC() / leadsTo, at);
      EXPECT_TRUE(refusedAsALink(c.write));
      EXPECT_TRUE(std::filesystem::is_symlink(at));
      std::filesystem::remove(at);
    }
  EXPECT_EQ(readBytes(w.driveC() / "teachers.txt"), Bytes{'t'});
  EXPECT_FALSE(std::filesystem::exists(w.driveC() / "missing.txt"));
}

}  // namespace
}  // namespace sora::test
