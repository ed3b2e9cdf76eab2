#pragma once
// Sound cues and pauses. Each cue opens its file under PROGRAM_FOLDER for the length of the call,
// plays its stretch and waits until it has sounded; a file that cannot be opened gives no sound and
// no message, and the drill goes on.
namespace sora::shared {

// The chime for a right answer ("pinpon.wav", 0 to 400).
void PIPO0();
// The short click ("pi.wav", 0 to 10).
void PI0();
// The buzzer for a wrong answer ("bu.wav", whole).
void BU0();

// A pause of n tenths of a second that any key ends early; that key is used up. Every call waits at
// least one tenth and looks at the keyboard at least once, also for n of 0 or less.
void TIMER0(double n);

}  // namespace sora::shared
