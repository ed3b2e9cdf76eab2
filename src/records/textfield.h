#pragma once
// The short text field of the records screens, at FIELD_COL, FIELD_ROW with FIELD_WIDTH characters.
namespace sora::records {

// Takes digits and the signs * + , - . / : (codes 42 to 58); any other key removes the last
// character; Enter on at least one character leaves the text in ANSWER, Esc leaves Esc there; a key
// that finds the field full starts the entry again.
void TEXTFIELD0();

}  // namespace sora::records
