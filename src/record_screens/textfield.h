#pragma once
// The short text field of the records screens, at FIELD_COL, FIELD_ROW with FIELD_WIDTH characters.
namespace sora::record_screens {

// Takes digits and the signs * + , - . / : (codes 42 to 58) as typed; any other one-byte key removes
// the last character, a double-byte character from the input method counts as no key. Enter on at
// least one character leaves the text in ANSWER and writes ENTRY_LABEL after it; Esc leaves Esc in
// ANSWER at once. A key that finds the field full is dropped and the entry starts again. It writes in
// the caller's colours on a field of colour 1 and leaves the input method as it is.
void TEXTFIELD0();

}  // namespace sora::record_screens
