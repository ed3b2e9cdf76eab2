#pragma once
// Files copied, renamed and moved away: a copy replaces its target whole; a file moved to a backup
// name is never lost on the way, whatever machine writes to it meanwhile and wherever the move is
// killed.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace sora::platform::files {

// Overwrites the target, which is replaced whole (written beside it and renamed over it). The source
// lies in a folder that every machine writes into: a link at its name (also one that leads nowhere) is
// refused (75), and so is anything but a plain file, a pipe never waited on. A source longer than
// maxBytes is not read: false, and nothing is copied. Nor is a copy ever written through a link at the
// target's name into whatever it leads to: such a link is refused (75) and left as it is, as is a
// folder, a pipe or a device there.
[[nodiscard]] bool copyFile(std::string_view from, std::string_view to, size_t maxBytes);
// Renames a file or folder; fails with 64 when the target exists.
void moveFile(std::string_view from, std::string_view to);

// How moveToNew ended.
enum class MoveResult { Moved, TargetExists, SourceMissing };
// Moves a file to a name that no file holds, for a backup that must be whole before the file leaves
// its place. The file is held under an exclusive lock of all its bytes meanwhile, so that a write in
// progress on any machine ends first and none starts before the move is done. It is renamed where the
// file system can do that without replacing anything; else it is copied into a temporary beside the
// target, flushed, given the target's name, compared in length, and only then deleted (the copy keeps
// the file's modification time). An existing target is never replaced: TargetExists, and nothing
// moves. A file that is not there, or that another machine moved away meanwhile, is SourceMissing.
// Killed at any moment, the content is whole at its old place, at the target, or at both. A file that
// the server will not let go (EBUSY, from a server with Windows share modes while another machine has
// it open) stays whole at its old place, its copy taken back (wherever the share still lets it be
// removed), and the failure is a ShareTrouble; so is a share that goes away, fills or is read-only on
// the way. A link, at the file or at the target, is refused (75), as at every file of the records
// folder: nothing moves.
MoveResult moveToNew(std::string_view from, std::string_view to);

// A file held as moveToNew holds it, for a move to come: open, and all its bytes locked, so that a
// write in progress on any machine has ended and none starts until it is let go (destroyed). Files
// that move together (a unit's records and the marks booked with them) are each held before any of
// them moves, so that none moves while another is busy. Fails as moveToNew does when the file is not
// had within the lock retry (75), and refuses a link at its name (75).
class HeldForMove {
public:
  explicit HeldForMove(std::string_view from);
  ~HeldForMove();
  HeldForMove(const HeldForMove&) = delete;
  HeldForMove& operator=(const HeldForMove&) = delete;
  // Whether a file was there to hold (none, or another machine moved it away meanwhile).
  bool there() const;
  // The held file to a name that no file holds, as moveToNew; once moved, SourceMissing.
  MoveResult moveToNew(std::string_view to);

private:
  struct Held;
  std::unique_ptr<Held> held_;
};

// Test hook: while it lives, moveToNew copies even where it could rename (when copyOnly is set) and
// calls afterStep after each of its steps: "locked", then "renamed", or "copied", "placed",
// "compared" and "removed".
class MoveStepsForTests {
public:
  MoveStepsForTests(bool copyOnly, std::function<void(std::string_view step)> afterStep);
  ~MoveStepsForTests();
  MoveStepsForTests(const MoveStepsForTests&) = delete;
  MoveStepsForTests& operator=(const MoveStepsForTests&) = delete;
};

}  // namespace sora::platform::files
