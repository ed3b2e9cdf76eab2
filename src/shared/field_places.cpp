// A text shown where a field handed its answer over, afterwards.
#include "shared/field_keys.h"
#include "shared/fields.h"

namespace sora::shared {

bool showInField(const FieldPlace& place, const std::string& text) {
  switch (place.form) {
    case FieldPlace::Form::Line: return fieldkeys::showInLine(place, text);
    case FieldPlace::Form::Column: return fieldkeys::showInColumn(place, text);
    case FieldPlace::Form::Key: return fieldkeys::showInKey(place, text);
  }
  return false;
}

}  // namespace sora::shared
