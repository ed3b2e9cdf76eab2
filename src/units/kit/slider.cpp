/*
 * Turns key presses into a position on a bounded scale. slide() holds the whole rule and neither
 * draws nor stores anything; the two functions after it pass it to the kit's key reader, one
 * reading at once, the other building an input.
 */
#include "units/kit/slider.h"

#include <algorithm>

#include "platform/keys.h"

namespace sora::units::kit {

namespace key = platform::key;

Keyed<int> slide(const Slider& slider, int position, const std::string& pressed) {
  if (pressed == key::kEscStr) return {position, KeyAct::BrokenOff};
  // At the end, position 5 with most 5 gives min(6, 5) = 5, still reported as Changed.
  if (pressed == key::str(slider.more)) return {std::min(position + 1, slider.most), KeyAct::Changed};
  if (pressed == key::str(slider.less)) return {std::max(position - 1, 0), KeyAct::Changed};
  // The slider's own two keys have returned by now, so this finds the arrows left over.
  const bool arrow = pressed.size() == 1 && pressed[0] >= key::kRight && pressed[0] <= key::kDown;
  if (slider.othersHandIn || arrow || pressed == key::kEnterStr) return {position, KeyAct::HandedIn};
  return {position, KeyAct::Refused};
}

bool readSlider(const Slider& slider, int& position, const std::function<void(int, int)>& show) {
  const auto press = [&slider](int at, const std::string& pressed) { return slide(slider, at, pressed); };
  return readKeys(position, press, show);
}

Input sliderInput(const Slider& slider, int& position, std::function<void(int, int)> show, Place place) {
  // The slider is captured by copy because the input can outlive this call.
  const auto press = [slider](int at, const std::string& pressed) { return slide(slider, at, pressed); };
  return keyInput(position, press, std::move(show), [](int at) { return double(at); }, std::move(place));
}

}  // namespace sora::units::kit
