#pragma once
// The hidden clearing of a pupil's record of a grid unit, from his own exercise prompt: "+", "-",
// the two password keys and "5".
namespace sora::record_screens {

// Leaves the last key read in ANSWER: "5" after a clearing, otherwise the first key that did not
// fit. The clearing empties the pupil's grid times and his pass flags and best score; his passes,
// failed runs, pace level and study time stay, on disk and in memory. False when the teacher gave up
// waiting for the pupil's records, which another machine keeps (the screen said what it cleared);
// the pupil's prompt then comes again.
bool HOTCLEAR0();

}  // namespace sora::record_screens
