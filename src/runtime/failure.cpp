#include "runtime/failure.h"

#include <utility>

namespace sora::rt {

namespace {

// "エラー 63 (place) detail", the form in which the program shows a failure.
std::string message(int number, const std::string& place, const std::string& detail) {
  std::string text = "エラー " + std::to_string(number);
  if (!place.empty()) text += " (" + place + ")";
  if (!detail.empty()) text += " " + detail;
  return text;
}

}  // namespace

Failure::Failure(int number, std::string place, std::string detail)
    : std::runtime_error(message(number, place, detail)),
      number_(number),
      place_(std::move(place)),
      detail_(std::move(detail)) {}

void fail(int number, std::string place, std::string detail) {
  throw Failure(number, std::move(place), std::move(detail));
}

}  // namespace sora::rt
