/*
 * Finds a unit's row by its code and calls its title or run entry. Both dispatches take the code
 * from the session at the moment of the call, so CUR_UNIT_CODE must be set before them. The table
 * is writable and shared: entries replaced by ScopedUnitEntries are seen by every lookup until
 * that object is destroyed.
 */
#include "shell/dispatch.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/canvas.h"
#include "platform/platform.h"
#include "records/session.h"
#include "shared/vars.h"
#include "units/registry.h"

namespace sora::shell {

namespace {

// A unit's row names its two entries and its description.
#define UNIT(code) UnitEntries{#code, &units::code##T, &units::code##M, &units::code##_INFO}

// The 99 codes in the order of the title list. Every code stands once, so one table serves the
// title and the run dispatch alike, whatever order a list of run entries would have.
std::array<UnitEntries, kUnitCodes> g_table = {
    UNIT(SU7),
    UNIT(SU10),
    UNIT(BAN1),
    UNIT(SU100),
    UNIT(IKUTU1),
    UNIT(KA11),
    UNIT(KA12),
    UNIT(TOKEI1),
    UNIT(GEN11),
    UNIT(GEN12),
    UNIT(KAGEN1),
    UNIT(KANJI1),
    UNIT(M_TOBI2),
    UNIT(M_TOBI5),
    UNIT(M_NARU5),
    UNIT(M_NARU10),
    UNIT(M_KA1),
    UNIT(M_GEN1),
    UNIT(QQ21),
    UNIT(QQ22),
    UNIT(QQ23),
    UNIT(SU1000),
    UNIT(NAGASA21),
    UNIT(NAGASA22),
    UNIT(KA21),
    UNIT(GEN21),
    UNIT(SU10000),
    UNIT(KA22),
    UNIT(GEN22),
    UNIT(TOKEI2),
    UNIT(KANJI2),
    UNIT(M_KA2),
    UNIT(M_GEN2),
    UNIT(JYOU31),
    UNIT(JYOU32),
    UNIT(TOKEI3),
    UNIT(JYO31),
    UNIT(SU3),
    UNIT(KAGEN3),
    UNIT(GRAPH3),
    UNIT(JYO32),
    UNIT(KASA3),
    UNIT(TANI3),
    UNIT(JYOU33),
    UNIT(JYOU34),
    UNIT(KANJI3),
    UNIT(SHIP31),
    UNIT(SHIP32),
    UNIT(M_JYOU1),
    UNIT(M_JYO1),
    UNIT(JYOU4),
    UNIT(SU4),
    UNIT(GAISU4),
    UNIT(JYO41),
    UNIT(JYO42),
    UNIT(JYO43),
    UNIT(JYO44),
    UNIT(SIKI41),
    UNIT(SIKI42),
    UNIT(MENSEKI4),
    UNIT(SYOSU41),
    UNIT(SYOSU42),
    UNIT(BUNSU41),
    UNIT(BUNSU42),
    UNIT(KAKU4),
    UNIT(JYO4),
    UNIT(KANJI4),
    UNIT(SHIP41),
    UNIT(SHIP42),
    UNIT(SYOSU51),
    UNIT(SYOSU52),
    UNIT(SYOSU53),
    UNIT(BUNSU51),
    UNIT(MENSEKI5),
    UNIT(TAISEKI5),
    UNIT(EN5),
    UNIT(MOJI5),
    UNIT(KEN5),
    UNIT(KANJI5),
    UNIT(ABC51),
    UNIT(ABC52),
    UNIT(BY6),
    UNIT(BUNSU6),
    UNIT(BUNJYOU6),
    UNIT(BUNJYO6),
    UNIT(BUNJJ61),
    UNIT(BUNJJ62),
    UNIT(TANI6),
    UNIT(WARIAI6),
    UNIT(HI6),
    UNIT(HIREI6),
    UNIT(JUNRETU6),
    UNIT(RITTAI6),
    UNIT(METER6),
    UNIT(KANJI6),
    UNIT(REKISI6),
    UNIT(ROME61),
    UNIT(ROME62),
    UNIT(ROME63),
};

#undef UNIT

// Linear search that hands out a writable row, which ScopedUnitEntries needs; findUnit passes the
// same row on as const. The pointer stays valid because the table never grows or moves.
UnitEntries* findRow(std::string_view code) {
  for (UnitEntries& row : g_table)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

// A view of the live table, not a copy: entries replaced later show through a span taken earlier.
std::span<const UnitEntries> dispatchTable() { return g_table; }

const UnitEntries* findUnit(std::string_view code) { return findRow(code); }

bool unitAvailable(std::string_view code) {
  const UnitEntries* row = findRow(code);
  return row && row->title && row->run;
}

void dispatchTitle() {
  // Cleared before the lookup, so even a code without a title entry leaves no mode of the previous
  // unit behind; timedRunOffered would otherwise still answer for that unit.
  shared::vars().UNIT_MODE.clear();
  const std::string selector = records::session().CUR_UNIT_CODE;
  if (const UnitEntries* row = findRow(selector); row && row->title) row->title();
}

void dispatchRun() {
  const std::string selector = records::session().CUR_UNIT_CODE;
  const UnitEntries* row = findRow(selector);
  // Leaves before the drawing state is saved, since without a run entry nothing can change it.
  if (!row || !row->run) return;
  // A unit draws with what it set itself, never with a colour, pen or place another unit left.
  const platform::KeptDrawingState kept(platform::pf().screen());
  // The saved state is put back when `kept` goes out of scope, thus after the run has returned, or
  // when an exception leaves it.
  row->run();
}

ScopedUnitEntries::ScopedUnitEntries(std::string_view code, UnitEntry title, UnitEntry run)
    : row_(findRow(code)) {
  // Throwing here means the destructor never runs for an unknown code, so it can use row_ without
  // a null test.
  if (!row_) throw std::invalid_argument("no unit code " + std::string(code));
  // The copy must be taken before the entries are overwritten. An entry may be given as nullptr,
  // which makes unitAvailable false for this code.
  saved_ = *row_;
  row_->title = title;
  row_->run = run;
}

// Puts the whole row back as this object found it. Two objects for one code must therefore end in
// reverse order of creation, or the older entries are overwritten by the replaced ones.
ScopedUnitEntries::~ScopedUnitEntries() { *row_ = saved_; }

}  // namespace sora::shell
