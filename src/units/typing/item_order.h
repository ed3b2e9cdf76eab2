#pragma once
// The orders in which the typing units ask their keys, kana and items, and the one shuffle they all
// draw them with.
#include <vector>

namespace sora::units::typing {

// Entries 1..n of `entries` (index 0 unused) shuffled: for i = 1 to n, entry i is exchanged with
// entry INT(n x RND) + 1.
void shuffle(std::vector<int>& entries, int n);

// An order of items that never runs out: a run that asks past its end (questions given up or
// dropped, or more questions than the order holds) goes on with a fresh shuffle of the same items,
// so that no question is empty.
class ItemOrder {
public:
  ItemOrder() = default;
  // Positions 1..items.size() as given.
  explicit ItemOrder(std::vector<int> items);
  // The items shuffled (the shuffle above), then fresh shuffles of them.
  static ItemOrder shuffled(std::vector<int> items);
  // The items 1..n so.
  static ItemOrder shuffled(int n);
  // The item at a position, 1 and up.
  int at(int position);
  int size() const { return int(order_.size()) - 1; }

private:
  std::vector<int> items_;
  std::vector<int> order_{0};
};

}  // namespace sora::units::typing
