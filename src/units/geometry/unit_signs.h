#pragma once
// The signs of volume units that the font has no character for, drawn right behind the text printed
// last: the small raised 3 of cm³ and m³, and the script litre sign.
namespace sora::units::geometry {

// The raised 3 after the text just printed, in `color` (SYMBOL_COLOR stays that colour); the text
// cursor goes on from the cell that holds its end.
void superscriptThree(int color);
// The script litre sign after the text just printed, in colour 15; text printed next stands after it.
void litreSign();

}  // namespace sora::units::geometry
