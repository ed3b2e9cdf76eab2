#pragma once
// The records menu's tests: the records folder of RecordsTest with the unit table loaded, grade 3,
// class 2 logged in and JYOU31 (row 41) current, and the menu's own state reset.
#include <string>

#include "platform/keys.h"
#include "record_screens/menu_state.h"
#include "records/booking.h"
#include "shell/unit_table.h"
#include "support/records_fixture.h"

namespace sora::test {

inline const std::string kRight = platform::key::str(platform::key::kRight);
inline const std::string kLeft = platform::key::str(platform::key::kLeft);
inline const std::string kUp = platform::key::str(platform::key::kUp);
inline const std::string kDown = platform::key::str(platform::key::kDown);

class MenuTest : public RecordsTest {
protected:
  MenuTest() {
    record_screens::resetMenuState();
    shell::UNITTABLE0();
    records::Session& s = records::session();
    s.GRADE = "3";
    s.CLASS = "2";
    s.LEARN_GRADE = "3";
    s.LAST_UNIT_NO = "41";
    s.CUR_UNIT_CODE = "JYOU31";
  }
  ~MenuTest() override { record_screens::resetMenuState(); }
  // Another machine's booking of a run in the current unit of the logged-in class.
  static bool bookElsewhere(const records::RunBooking& run) {
    const records::Session& s = records::session();
    return records::bookRun(records::login(s.RECORDS_FOLDER, s.GRADE, s.CLASS), s.CUR_UNIT_CODE, run)
        .has_value();
  }
  // The window as the open menu has it.
  void menuWindow() {
    w.pf().setDrawingSize(800, 600);
    w.pf().setFontSize(16);
  }
  record_screens::MenuState& menu() { return record_screens::menuState(); }
};

}  // namespace sora::test
