#include "records/assist.h"

namespace sora::records {

void ASSIST0() {}

}  // namespace sora::records
