#pragma once
// Numbers and texts as the measurement units write them into their questions.
#include <string>

#include "runtime/number.h"

namespace sora::units::measurement {

// A whole number's text form: a blank (or "-") and its digits.
inline std::string numberText(int n) { return rt::numText(float(n)); }
// A whole number as a printed item: its text form and a blank after it.
inline std::string printed(int n) { return rt::printItem(float(n)); }

// Text at a cell in the text colour in force (the colour an answer left).
void printHere(int col, int row, const std::string& text);

// A sign that the shared routines draw (the litre sign LL0, the decilitre sign DL0) right after
// the text printed last, in SYMBOL_COLOR; text printed next goes on after it.
void signHere(void (*symbol)());

}  // namespace sora::units::measurement
