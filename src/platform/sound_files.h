#pragma once
// The sounds the program carries inside itself, written out where the drills look for them.
#include <filesystem>

namespace sora::platform {

// Writes "pinpon.wav", "pi.wav" and "bu.wav" into boxFolder (made when missing), each only when no
// file of that name, in any case, is there already: a school's own sounds are never replaced. A folder
// that cannot be written is left as it is; the drills then simply sound nothing.
void installSounds(const std::filesystem::path& boxFolder);

}  // namespace sora::platform
