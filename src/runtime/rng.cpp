#include "runtime/rng.h"

#include <bit>
#include <cmath>
#include <limits>

namespace sora::rt {

namespace {

// A full-period LCG modulo 2^32 (multiplier = 1 mod 4, odd increment).
constexpr uint32_t kMultiplier = 747796405u;
constexpr uint32_t kIncrement = 2891336453u;

// A 32-bit avalanche hash: every input bit changes about half the output bits. It is a bijection,
// so the draws over one period are the hashed words, each exactly once.
uint32_t scramble(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

}  // namespace

float Rng::step() {
  state_ = (state_ * kMultiplier + kIncrement) & kMask;
  last_ = static_cast<float>(scramble(state_) >> 8) * 0x1p-24f;
  return last_;
}

float Rng::rnd(double arg) {
  if (arg < 0) {
    reseed(arg);
    return step();
  }
  if (arg == 0) return last_;
  return step();  // positive, and NaN too
}

void Rng::reseed(double value) {
  // Hashing the single's bits makes near arguments (-1, -2) start far apart on the cycle.
  float single = std::fabs(value) <= std::numeric_limits<float>::max()
                     ? static_cast<float>(value)
                     : static_cast<float>(std::copysign(HUGE_VAL, value));  // beyond a single's range
  state_ = scramble(std::bit_cast<uint32_t>(single) ^ 0x9E3779B9u) & kMask;
}

void Rng::mix(uint32_t value) { state_ = (state_ ^ value) & kMask; }

}  // namespace sora::rt
