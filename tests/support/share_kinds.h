#pragma once
// The kinds of share a move of the records meets: one that renames without replacing; the same, told
// to copy (as across two file systems); an SMB client (smbnetfs, gvfs) that has neither that rename
// nor links, and refuses to remove or rename a file open here (the server's share modes); and a client
// of a server with share modes that makes links. `steps`: what a move of one file goes through there.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/calls.h"
#include "records/backup.h"

namespace sora::test {

struct ShareKind {
  const char* name;
  bool copyOnly;
  std::optional<platform::files::Fault> fault;
  std::vector<std::string> steps;
  void arm(std::optional<platform::files::ShareFaultForTests>& f) const {
    if (fault) f.emplace(*fault, EBUSY);
  }
};
inline const ShareKind kShareKinds[] = {
    {"renamed", false, std::nullopt, {"locked", "renamed"}},
    {"copied", true, std::nullopt, {"locked", "set aside", "copied", "placed", "compared", "removed"}},
    {"SMB client", false, platform::files::Fault::SmbClient, {"locked", "set aside", "renamed"}},
    {"share modes with links", false, platform::files::Fault::ShareModesWithLinks, {"locked", "set aside", "renamed"}},
};

// Runs `trial` once on each kind of share, with that share's ways in force.
template <typename Trial>
void onEveryShare(Trial&& trial) {
  for (const ShareKind& share : kShareKinds) {
    SCOPED_TRACE(share.name);
    std::optional<platform::files::ShareFaultForTests> fault;
    share.arm(fault);
    records::ClearingStepsForTests hook(share.copyOnly, {});
    trial();
  }
}

}  // namespace sora::test
