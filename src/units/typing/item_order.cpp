/*
 * Draws orders counted from 1, slot 0 being filler, and lengthens them by whole shuffled rounds on
 * demand, so positions already asked keep their items.
 */
#include "units/typing/item_order.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "runtime/number.h"

namespace sora::units::typing {

void shuffle(std::vector<int>& entries, int n) {
  for (int i = 1; i <= n; ++i) {
    // With rnd at 0.37 and n = 10, 3.7 floors to 3 and k is 4.
    const int k = int(rt::intFloor(n * double(platform::pf().rnd()))) + 1;
    std::swap(entries[size_t(i)], entries[size_t(k)]);
  }
}

ItemOrder::ItemOrder(std::vector<int> items) : items_(std::move(items)) {
  order_.insert(order_.end(), items_.begin(), items_.end());
}

ItemOrder ItemOrder::shuffled(std::vector<int> items) {
  items.insert(items.begin(), 0);
  shuffle(items, int(items.size()) - 1);
  return ItemOrder({items.begin() + 1, items.end()});
}

ItemOrder ItemOrder::shuffled(int n) {
  // A negative n gives an empty list, not a huge size.
  std::vector<int> items(size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) items[size_t(i)] = i + 1;
  return shuffled(std::move(items));
}

int ItemOrder::at(int position) {
  // Without items the loop below would never end.
  if (position < 1 || items_.empty()) return 0;
  // Three items fill four slots; position 8 adds two rounds.
  while (size_t(position) >= order_.size()) {
    std::vector<int> more{0};
    more.insert(more.end(), items_.begin(), items_.end());
    shuffle(more, int(items_.size()));
    order_.insert(order_.end(), more.begin() + 1, more.end());
  }
  return order_[size_t(position)];
}

}  // namespace sora::units::typing
