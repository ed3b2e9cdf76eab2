#pragma once
// The cursive letters x and y of formulas (y = a × x), drawn at a text cell in a colour: the shared
// glyphs draw at PEN_X, PEN_Y in SYMBOL_COLOR, which this sets (and leaves set).
namespace sora::units::kit {

void letterX(int col, int row, int color);
void letterY(int col, int row, int color);

}  // namespace sora::units::kit
