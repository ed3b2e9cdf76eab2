#pragma once
// The pictures the shared routines and the units draw from.
namespace sora::shared {

// Registers the carried picture "ZU" (480 by 80, two rows of twelve 40 by 40 icons). The shell calls
// it once at start-up, before any unit runs.
void registerPictures();

}  // namespace sora::shared
