#pragma once

namespace sora::platform {
// Makes the pictures, sounds and help built into the program available under ":/". The resources sit
// in a static library, whose initialiser the linker would otherwise drop.
void initResources();
}  // namespace sora::platform
