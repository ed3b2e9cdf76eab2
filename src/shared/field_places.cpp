// Where the fields handed their answers over, and a text shown at such a place afterwards.
#include <optional>

#include "shared/field_keys.h"
#include "shared/fields.h"

namespace sora::shared {

namespace {
std::optional<FieldPlace> g_place;
bool g_several = false;  // answers came from more than one field
}  // namespace

std::optional<FieldPlace> fieldPlace() { return g_several ? std::nullopt : g_place; }

void forgetFieldPlace() {
  g_place.reset();
  g_several = false;
}

bool showInField(const FieldPlace& place, const std::string& text) {
  switch (place.form) {
    case FieldPlace::Form::Line: return fieldkeys::showInLine(place, text);
    case FieldPlace::Form::Column: return fieldkeys::showInColumn(place, text);
    case FieldPlace::Form::Key: return fieldkeys::showInKey(place, text);
  }
  return false;
}

namespace fieldkeys {
void notePlace(const FieldPlace& place) {
  if (g_place && !(*g_place == place)) g_several = true;
  g_place = place;
}
}  // namespace fieldkeys

}  // namespace sora::shared
