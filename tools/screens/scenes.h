#pragma once
// Where the scenes put their pictures: the folder given on the command line (shots/screens unless
// told), one PNG a picture, named after what it shows.
#include <string>

#include "platform/canvas.h"

namespace sora::screens {

// Saves the shown part of the screen as <folder>/<name>.png and says so on the standard output.
void savePicture(const platform::Canvas& screen, const std::string& name);

}  // namespace sora::screens
