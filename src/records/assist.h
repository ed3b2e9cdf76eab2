#pragma once
// The teacher's door from the class screen to the records menu, behind the two-key password.
namespace sora::records {

// Until the records menu exists this returns at once, as after a wrong password.
void ASSIST0();

}  // namespace sora::records
