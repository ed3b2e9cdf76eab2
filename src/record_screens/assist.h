#pragma once
// The teacher's door from the class screen to the records menu, behind the two-key password.
namespace sora::record_screens {

// Asks for the two password keys, each checked the moment it is typed; a wrong key returns at once,
// with nothing changed. The right two open the records menu, which returns here when it is left.
void ASSIST0();

}  // namespace sora::record_screens
