#pragma once
// The few drill routines that write a corrected value back into the caller's variable (a question
// total of 0 becomes 1, a count of 0 becomes 9) take it as `T&`; units may also pass a literal, which
// binds to the `double&&` overloads next to each routine and is simply corrected locally.
#include <concepts>
#include <type_traits>

namespace sora::shared {

template <class T>
concept WritableNumber = std::is_arithmetic_v<T>;

// Stores a corrected value into the caller's variable unless that variable is constant.
template <WritableNumber T>
void writeBack(T& target, double value) {
  if constexpr (!std::is_const_v<T>) {
    if (double(target) != value) target = static_cast<std::remove_const_t<T>>(value);
  }
}

}  // namespace sora::shared
