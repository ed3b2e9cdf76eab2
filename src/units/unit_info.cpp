#include "units/unit_info.h"

#include <string>

#include "shared/vars.h"

namespace sora::units {

void describe(const UnitInfo& info) {
  auto& v = shared::vars();
  v.UNIT_TITLE = std::string(info.title);
  v.UNIT_CODE = std::string(info.writtenCode.empty() ? info.code : info.writtenCode);
  // Grid units have no captions and leave those of the unit before.
  if (!info.captions[0].empty())
    for (size_t i = 0; i < info.captions.size(); ++i) v.CAPTION[i + 1] = std::string(info.captions[i]);
  v.UNIT_MODE = std::string(info.mode);
  v.HELP_TOPIC = std::string(info.helpTopic);
}

}  // namespace sora::units
