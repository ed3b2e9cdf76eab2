#pragma once
// A platform on the test back end, current for as long as it lives, for benchmarks that draw.
#include "platform/fake/fake_host.h"
#include "platform/platform.h"

namespace sora::bench {

struct CurrentPlatform {
  platform::fake::FakeHost host;
  platform::Platform platform{host};
  platform::Platform* previous = platform::Platform::setCurrent(&platform);
  ~CurrentPlatform() { platform::Platform::setCurrent(previous); }
};

}  // namespace sora::bench
