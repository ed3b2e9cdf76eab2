#include "record_screens/totals_pages.h"

#include <utility>

#include "platform/platform.h"
#include "record_screens/menu_state.h"
#include "record_screens/screen_steps.h"
#include "records/backup.h"
#include "records/layout.h"
#include "records/session.h"
#include "records/unitrecord.h"
#include "records_wait/pupil_records.h"
#include "records_wait/wait.h"

namespace sora::record_screens {

using platform::pf;
using records::Session;
using records::session;
using records_wait::awayFromTheScreen;
using records_wait::kRecordsNotRead;
using records_wait::openingUnitRecords;
using records_wait::readWhenFree;
using records_wait::whenRecordsFree;

namespace {

const std::string kPrompt = "(↓：次，  ０：終わり)";
const std::string kEndMark = "０：終わり";
constexpr int kPromptColumn = 30;
constexpr int kEndMarkColumn = 41;  // where the same words stand in the prompt

// The buffer every totals row reads its unit's records into.
platform::Bytes& unitBuffer() {
  static platform::Bytes buffer;
  return buffer;
}

// The rows of a page, until one whose records were not read (false).
bool pageRows(const TotalsPages& pages, int page) {
  for (int slot = 1; slot <= kUnitsPerPage; ++slot)
    if (!pages.row((page - 1) * kUnitsPerPage + slot, slot)) return false;
  return true;
}

}  // namespace

void PAGEPROMPT0() {
  MenuState& m = menuState();
  m.PAGE_EXIT.clear();
  pf().screen().color(5);
  printAt(kPromptColumn, kTotalsRow, kPrompt);
  WAITKEY0();
  if (m.SCREEN_KEY == "0") m.PAGE_EXIT = "RETURN";
}

void RFSUMS0(const uint8_t* record) {
  const records::RunFields f = records::runFields(record);
  menuState().RECORD_SECONDS = f.study;
  Session& s = session();
  s.PASS_COUNT = f.passes;
  s.FAIL_COUNT = f.fails;
}

bool walkTotalsPages(const TotalsPages& pages) {
  // Every unit is read: what stopped clearings left anywhere in the records folder is finished first,
  // in one look at its folders.
  if (!whenRecordsFree(
          [] {
            awayFromTheScreen([folder = session().RECORDS_FOLDER] { records::finishStoppedClearings(folder); });
          },
          kRecordsNotRead, kMenuWaitRows))
    return false;
  UNITSAVE0();
  bool pastLastPage = true;
  for (int page = 1; page <= kTotalsPages && pastLastPage; ++page) {
    pages.heading(page);
    if (!pageRows(pages, page)) {
      pastLastPage = false;
      break;
    }
    pages.totalLine(page);
    PAGEPROMPT0();
    pastLastPage = menuState().PAGE_EXIT != "RETURN";
  }
  if (pastLastPage) {
    // The prompt's own words, so the colour changes and nothing else: written on cleared cells all
    // the same, as text paints no background.
    clearCells(kEndMarkColumn, kTotalsRow, 10, kMenuBackground);
    pf().screen().color(2);
    printAt(kEndMarkColumn, kTotalsRow, kEndMark);
    WAITKEY0();
  }
  UNITRESTORE0();
  return pastLastPage;
}

const uint8_t* UnitRecords::record(int64_t r) const {
  return unitBuffer().data() + (r - first) * records::kUnitRecordLength;
}

std::optional<UnitRecords> readUnitRecords(int64_t first, int64_t last) {
  return readWhenFree(
      [&] {
        // Read into a buffer of the work's own: work given up may still fill it.
        auto [span, read] = awayFromTheScreen(
            [at = openingUnitRecords(), code = session().CUR_UNIT_CODE, first, last] {
              platform::Bytes into;
              const records::RecordSpan span = records::readUnitSpan(at, code, first, last, into);
              return std::pair{span, std::move(into)};
            });
        unitBuffer() = std::move(read);
        return UnitRecords{span.count, span.first, span.last};
      },
      kMenuWaitRows);
}

}  // namespace sora::record_screens
