#pragma once
// The random generator of the drills: uniform numbers in [0, 1).
// A positive argument gives the next number, 0 the last number again, a negative argument first
// reseeds from that argument so that the same argument always gives the same number. Mixing a value
// into the seed (the clock, or a drawn number) changes the running state without restarting it.
//
// The generator: a 32-bit linear congruential state (full period 2^32, so every state, also one
// changed by mix(), lies on the one cycle) whose word is scrambled by an integer hash; the top 24
// bits of the hashed word, divided by 2^24, are the draw. 24 bits are what a single holds exactly,
// so a draw is never rounded up to 1, and all six decimal digits of its number text are evenly
// spread (the plain LCG's weak low bits never reach the output).
#include <cstdint>

namespace sora::rt {

class Rng {
public:
  explicit Rng(uint32_t seed = 0x50000u) : state_(seed & kMask) {}
  float rnd(double arg = 1.0);
  // Restart from a value (as a negative argument does). The value is taken as a single, so values
  // that are the same single restart alike.
  void reseed(double value);
  // Exclusive-or a value into the running state.
  void mix(uint32_t value);
  uint32_t state() const { return state_; }

private:
  static constexpr uint32_t kMask = 0xFFFFFFFFu;  // the whole 32-bit state
  uint32_t state_;
  float last_ = 0.0f;  // what rnd(0) gives before the first draw
  float step();
};

}  // namespace sora::rt
