#pragma once
// What clearings that stopped half-way left in a records folder, finished all at once for its
// administrator: each set-aside file goes where its clearing promised, by the clearing's own code
// (backup.h: finishStoppedClearings), and nothing else moves.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"

namespace sora::records {

// One move made, or one that could not be made.
struct ClearingFinished {
  std::string from;     // the set-aside name, or an old backup's name
  std::string to;       // where its records are now; empty when it could not be moved
  std::exception_ptr why;  // why not (an rt::Failure, for the words its reader says); none when it moved
};

// Finishes every stopped clearing of the records folder: the set-aside files of the unit folder, of
// the backup folder and of the name file, with the records folder's turn (backup.h: ClearingTurn),
// which another machine that finishes them at the same moment waits for, and then finds them done.
// `unitCodes` are the codes of the unit table, the only units whose files a clearing moves. One that
// cannot be finished now (another machine holds the file or the turn, a link or a file stands on its
// way) stays set aside and is told with its failure; the others are finished. A turn that a program
// stopped with is taken over and ended. A records folder that is not there, or a share gone, fails.
std::vector<ClearingFinished> finishStoppedClearingsIn(std::string_view folder, const std::vector<std::string>& unitCodes);

}  // namespace sora::records
