#include "units/fractions/fraction_editor.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runtime/text.h"
#include "shared/drill.h"
#include "units/kit/erase.h"

namespace sora::units::fractions {

using platform::pf;
namespace key = platform::key;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool signOrPoint(char c) { return c == '+' || c == '-' || c == '.'; }

// "*", "+", ",", "-", ".", "/" and the digits: characters 42 to 57.
bool signKey(const std::string& k) { return k.size() == 1 && k[0] >= 42 && k[0] <= 57; }

bool controlKey(const std::string& k) {
  return k.size() == 1 && (static_cast<unsigned char>(k[0]) < 32 || k[0] == key::kDelete);
}

bool takes(const Profile& profile, const std::string& k) {
  return profile.keys == KeyFilter::Signs ? signKey(k) : !controlKey(k);
}

}  // namespace

int slotValueOf(const std::string& typed) {
  if (!typed.empty() && std::all_of(typed.begin(), typed.end(), isDigit))
    return std::stoi(typed.substr(0, 4));
  if (std::any_of(typed.begin(), typed.end(), [](char c) { return isDigit(c) || signOrPoint(c); }))
    return kNotWhole;
  return 0;
}

bool isArrow(const std::string& k, Arrow& arrow) {
  if (k.size() != 1) return false;
  switch (k[0]) {
    case key::kRight: arrow = Arrow::Right; return true;
    case key::kLeft: arrow = Arrow::Left; return true;
    case key::kUp: arrow = Arrow::Up; return true;
    case key::kDown: arrow = Arrow::Down; return true;
    default: return false;
  }
}

// --- Layouts.

int Layout::fieldOf(int slot) const {
  for (size_t f = 0; f < fields.size(); ++f)
    if (fields[f].slot == slot) return int(f);
  return -1;
}

Layout oneFraction(int column) {
  return {{{1, column, kNumeratorRow}, {2, column, kDenominatorRow}},
          {{kSideways, kSideways, 0, 1}, {kSideways, kSideways, 0, 1}}};
}

Layout oneFractionLeaningUp(int column) {
  return {{{1, column, kNumeratorRow}, {2, column, kDenominatorRow}}, {{0, 0, 0, 1}, {0, 0, 0, 1}}};
}

Layout mixedNumber() {
  return {{{0, 0, kWholeRow}, {1, 4, kNumeratorRow}, {2, 4, kDenominatorRow}},
          {{2, 0, 1, 2}, {2, 0, 1, 2}, {2, 0, 1, 2}}};
}

Layout twoNumeratorsOverOne(int first, int second, int denominator) {
  return {{{1, first, kNumeratorRow}, {3, second, kNumeratorRow}, {2, denominator, kDenominatorRow}},
          {{1, 0, 0, 2}, {1, 0, 0, 2}, {1, 0, 0, 2}}};
}

Layout fractionsInRow(const std::vector<int>& columns, bool withDenominators) {
  Layout layout;
  const int n = int(columns.size());
  const int parts = withDenominators ? 2 : 1;
  for (int k = 0; k < n; ++k) {
    layout.fields.push_back({2 * k + 1, columns[size_t(k)], kNumeratorRow});
    if (withDenominators) layout.fields.push_back({2 * k + 2, columns[size_t(k)], kDenominatorRow});
  }
  for (int k = 0; k < n; ++k) {
    for (int part = 0; part < parts; ++part) {
      const auto at = [&](int fraction, int p) { return fraction * parts + p; };
      layout.next.push_back({at(std::min(k + 1, n - 1), part), at(std::max(k - 1, 0), part), at(k, 0),
                             at(k, parts - 1)});
    }
  }
  return layout;
}

Bar barAcross(const Profile& profile, const Bar& bar, int layout, Cell base, int width) {
  int left = bar.x, right = bar.x + bar.length;
  for (const FieldPlace& place : profile.layout(layout).fields) {
    const int end = 16 * (base.col + place.column + 3 + width) - 1;  // the field's last pixel
    if (place.row == kWholeRow)
      left = std::max(left, end + 5);  // a little after the field, whose digits stand in from its edge
    else
      right = std::max(right, end);
  }
  return {left, bar.y, right - left};
}

// --- The editor's state and keys.

int EditorState::slot(const Profile& profile) const {
  return profile.layout(layout).fields[size_t(field)].slot;
}

Cell EditorState::cell(const Profile& profile) const {
  const FieldPlace& place = profile.layout(layout).fields[size_t(field)];
  return {base.col + place.column + 3, base.row + place.row};
}

void startAt(const Profile& profile, EditorState& state, int layout, Cell base, int width, int slot) {
  state.layout = layout;
  state.base = base;
  state.width = width;
  state.stepWidth = width;
  state.cells = width;
  state.shown = {};
  moveTo(profile, state, slot);
  state.sideways = profile.firstSideways == FirstSideways::ToNumerator
                       ? std::max(profile.layout(layout).fieldOf(1), 0)
                       : state.field;
}

void moveTo(const Profile& profile, EditorState& state, int slot) {
  state.field = std::max(profile.layout(state.layout).fieldOf(slot), 0);
  state.typed.clear();
  state.did = KeyDid::Entered;
  state.arrowNotLeft = false;
}

kit::Keyed<EditorState> pressKey(const Profile& profile, const EditorState& state,
                                 const std::string& k) {
  using kit::KeyAct;
  EditorState s = state;
  const auto takeTyped = [&] {
    if (s.typed.empty()) return;
    s.values[size_t(s.slot(profile))] = slotValueOf(s.typed);
    s.shown[size_t(s.slot(profile))] = s.typed;
  };
  if (k == key::kEscStr) return {s, KeyAct::BrokenOff};
  if (k == key::kEnterStr) {
    takeTyped();
    return {s, KeyAct::HandedIn};
  }
  Arrow arrow{};
  if (isArrow(k, arrow)) {
    takeTyped();
    const int next = profile.layout(s.layout).next[size_t(s.field)][size_t(arrow)];
    s.field = next == kSideways ? s.sideways : next;
    if (s.layout == 1 && (arrow == Arrow::Up || arrow == Arrow::Down)) s.sideways = s.field;
    if (s.layout == 2 && profile.wholePartNarrows) {
      s.width = arrow == Arrow::Left ? 2 : 4;
      s.cells = std::max(s.cells, s.width);
    }
    s.typed.clear();
    s.did = KeyDid::Entered;
    s.arrowNotLeft = arrow != Arrow::Left;
    return {s, KeyAct::Changed};
  }
  s.arrowNotLeft = false;
  const int cellsPerKey = profile.echo == Echo::FullWidth ? 2 : 1;
  if (cellsPerKey * int(rt::chars(s.typed).size()) >= s.width) {
    s.values[size_t(s.slot(profile))] = 0;
    s.shown[size_t(s.slot(profile))].clear();
    s.typed.clear();
    s.did = KeyDid::Emptied;
  } else if (!takes(profile, k)) {
    s.typed.clear();
    s.did = KeyDid::Discarded;
  } else {
    s.typed += k;
    s.did = KeyDid::Typed;
  }
  return {s, KeyAct::Changed};
}

// --- Drawing.

namespace {

auto& screen() { return pf().screen(); }

void horizontal(int x, int y, int length, int color,
                platform::LineStyle style = platform::LineStyle::Solid) {
  screen().line(x, y, x + length, y, color, style);
}

void drawBar(const Bar& bar) { horizontal(bar.x, bar.y, bar.length, 14); }

}  // namespace

void eraseCursorMarks(const Profile& profile, const EditorState& state) {
  const int r = state.base.row;
  horizontal(profile.marksX, 33 * (r + 5), profile.marksLength, 0);
  horizontal(profile.marksX, 33 * (r + 3), profile.marksLength, 0);
  if (state.layout == 2) horizontal(64, 33 * (r + 4), 30, 0);
}

namespace {

// The old cursor marks erased, and the mark under the current field: a dotted line along the bottom
// edge of its first cell. The text cursor goes to the field.
void drawCursor(const Profile& profile, const EditorState& state) {
  eraseCursorMarks(profile, state);
  const Cell at = state.cell(profile);
  horizontal(16 * at.col, 33 * (at.row + 1), 30, profile.cursorColor, platform::LineStyle::Dotted);
  screen().locate(at.col, at.row);
}

void clearField(const EditorState& state, const Cell& at) {
  kit::eraseBox(16 * at.col, 33 * at.row, 16 * (at.col + state.cells) - 1, 33 * at.row + 32);
}

// A text in the current field, alone there, in the current text colour.
void echo(const Profile& profile, const EditorState& state, const std::string& text) {
  const Cell at = state.cell(profile);
  clearField(state, at);
  screen().locate(at.col, at.row);
  screen().print(profile.echo == Echo::FullWidth ? rt::toFullWidth(text) : text);
}

void showKey(const Profile& profile, const EditorState& state) {
  switch (state.did) {
    case KeyDid::Entered:
      if (state.layout == 2 && state.arrowNotLeft) {
        // The bar drawn again is as many pixels long as it says, its last pixel x + length - 1:
        // drawn a pixel further, it passed the step's own bar across two-digit fields, and that
        // pixel of a try stood after the give-up had cleared the try away.
        const Bar& again = profile.mixedBarAgain;
        drawBar(barAcross(profile, {again.x, again.y, again.length - 1}, state.layout, state.base, state.width));
      }
      drawCursor(profile, state);
      break;
    case KeyDid::Typed:
      drawCursor(profile, state);
      echo(profile, state, state.typed);
      break;
    case KeyDid::Emptied:
      clearField(state, state.cell(profile));
      drawCursor(profile, state);
      break;
    case KeyDid::Discarded:
      drawCursor(profile, state);
      echo(profile, state, state.shown[size_t(state.slot(profile))]);
      break;
  }
}

}  // namespace

bool readEntry(const Profile& profile, EditorState& state) {
  state.typed.clear();
  state.width = state.stepWidth;
  drawCursor(profile, state);
  const auto press = [&profile](const EditorState& s, const std::string& k) {
    return pressKey(profile, s, k);
  };
  return kit::readKeys(state, press,
                       [&profile](const EditorState&, const EditorState& after) { showKey(profile, after); });
}

namespace {

// Where arrow keys go from a state, for finding keys: the field, the width it takes and the field
// that left and right go to are all that an arrow key changes.
using Spot = std::array<int, 3>;
Spot spotOf(const EditorState& s) { return {s.field, s.width, s.sideways}; }

// The state after `text` is typed at the current field, none where a key of it is not typed there.
std::optional<EditorState> typedInto(const Profile& profile, EditorState s, const std::string& text) {
  for (const char c : text) {
    s = pressKey(profile, s, std::string(1, c)).state;
    if (s.did != KeyDid::Typed) return std::nullopt;
  }
  return s;
}

// The fewest arrow keys from `from` to the field of `slot` that then takes `text`, and the text:
// the keys and the state after them.
std::optional<std::pair<std::string, EditorState>> typeAt(const Profile& profile, const EditorState& from,
                                                          int slot, const std::string& text) {
  static const std::string kArrows[] = {"\x1c", "\x1d", "\x1e", "\x1f"};
  std::vector<std::pair<EditorState, std::string>> seen = {{from, ""}};
  for (size_t next = 0; next < seen.size(); ++next) {
    const auto [at, keys] = seen[next];
    if (at.slot(profile) == slot)
      if (const std::optional<EditorState> typed = typedInto(profile, at, text)) return {{keys + text, *typed}};
    for (const std::string& arrow : kArrows) {
      const EditorState moved = pressKey(profile, at, arrow).state;
      const bool known = std::any_of(seen.begin(), seen.end(),
                                     [&](const auto& s) { return spotOf(s.first) == spotOf(moved); });
      if (!known) seen.push_back({moved, keys + arrow});
    }
  }
  return std::nullopt;
}

// The keys that type each text into the field of its slot in this order, then Enter; empty where
// they do not hand in the group holding the texts' values.
std::string keysToFill(const Profile& profile, EditorState s, const std::vector<std::pair<int, std::string>>& texts) {
  std::string keys;
  for (const auto& [slot, text] : texts) {
    const auto typed = typeAt(profile, s, slot, text);
    if (!typed) return {};
    keys += typed->first;
    s = typed->second;
  }
  const kit::Keyed<EditorState> handed = pressKey(profile, s, key::kEnterStr);
  if (handed.act != kit::KeyAct::HandedIn) return {};
  for (const auto& [slot, text] : texts)
    if (handed.state.values[size_t(slot)] != slotValueOf(text)) return {};
  return keys + key::kEnterStr;
}

}  // namespace

kit::Input entryInput(const Profile& profile, EditorState& state, int at, const Slots& entry,
                      const std::vector<int>& filled) {
  const auto read = [&profile, &state] { return readEntry(profile, state); };
  const auto place = [&profile, &state](const std::string&) {
    eraseCursorMarks(profile, state);
    EditorState s = state;
    for (size_t f = 0; f < profile.layout(s.layout).fields.size(); ++f) {
      s.field = int(f);
      clearField(s, s.cell(profile));
    }
  };
  const auto keys = [&profile, &state, at, entry, filled](const std::string& value) {
    // A field is handed a whole number: "*" alone fills nothing, "2*" is no value of the group.
    if (value.empty() || !std::all_of(value.begin(), value.end(), isDigit)) return std::string();
    // As readEntry takes the next try: nothing typed, the step's width.
    EditorState s = state;
    s.typed.clear();
    s.width = s.stepWidth;
    std::vector<std::pair<int, std::string>> texts = {{at, value}};
    for (const int slot : filled)
      if (slot != at) texts.push_back({slot, std::to_string(entry[size_t(slot)])});
    // The field the cursor is on first (a whole part reached by the left key takes one digit),
    // then in every order until one hands the group in.
    std::stable_partition(texts.begin(), texts.end(), [&](const auto& t) { return t.first == s.slot(profile); });
    std::vector<size_t> order(texts.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    do {
      std::vector<std::pair<int, std::string>> ordered;
      for (const size_t k : order) ordered.push_back(texts[k]);
      if (std::string found = keysToFill(profile, s, ordered); !found.empty()) return found;
    } while (std::next_permutation(order.begin(), order.end()));
    return std::string();
  };
  return {read, place, keys};
}

void drawKeyGuide() {
  kit::printAt(31, 3, 1, " で選択");
  kit::printAt(31, 4, 1, "   ↓");
  kit::printAt(31, 5, 1, "数値入力");
  kit::printAt(31, 6, 1, "   ↓");
  kit::printAt(31, 7, 1, "  で確定");
  auto& v = shared::vars();
  v.SYMBOL_COLOR = 3;
  v.PEN_Y = 66;
  const std::pair<int, void (*)()> arrows[] = {
      {496, shared::UY0}, {528, shared::DY0}, {560, shared::LY0}, {592, shared::RY0}};
  for (const auto& [x, sign] : arrows) {
    v.PEN_X = int16_t(x);
    sign();
  }
  v.PEN_X = 496;
  v.PEN_Y = 231;
  shared::RK0();
}

// The band moves by four text rows, so the cells it holds are carried over with it: a picture keeps
// pixels only.
void shiftWorkLine(const ShiftLook& look) {
  constexpr int kFrom = 280, kTo = 148, kFrameHeight = 120, kBandHeight = 121;
  auto& s = screen();
  s.boxBy(look.frameX, kTo, look.frameWidth, kFrameHeight, 0);
  s.boxBy(look.frameX, kFrom, look.frameWidth, kFrameHeight, 1, platform::kNoFill,
          platform::LineStyle::Dotted);
  const std::unique_ptr<platform::Picture> band = s.newPicture(look.bandWidth, kBandHeight);
  band->drawPicture(s, 0, 0, 0, kFrom, look.bandWidth, kBandHeight);
  const platform::CellBlock cells = s.saveCells(0, 9, look.bandWidth / 16 - 1, 11);
  shared::PI0();
  pf().wait(10);
  s.boxBy(look.frameX, kFrom, look.frameWidth, kFrameHeight, 0, platform::kSameAsEdge);
  s.drawPicture(*band, 0, kTo);
  s.restoreCells(cells, 0, 5);
  pf().beep();
}

void drawLine(const LineLook& line) {
  kit::printAt(line.equals.col, line.equals.row, 7, "＝");
  if (line.dotX > 0) screen().pset(line.dotX, line.bar.y, 7);
  drawBar(line.bar);
}

}  // namespace sora::units::fractions
