#pragma once
// The three random orders that RND0 drew (ORDER_A, ORDER_B, ORDER_C), read at one position: the
// geometry units take a question's sides from the orders at its number or at the number after.
namespace sora::units::geometry {

struct Orders {
  int a = 1;
  int b = 1;
  int c = 1;
};

Orders ordersAt(int position);

}  // namespace sora::units::geometry
