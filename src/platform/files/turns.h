#pragma once
// One program at a time, of all the machines that share a folder, for work that no two may do at once
// (the moves of a clearing, and the finishing of one that stopped). A byte-range lock does not do for
// it: a client that keeps its locks to itself (smbnetfs, gvfs) shows every machine the lock free. The
// turn is a file, the marker, in the folder while the turn is had and removed when it is over; it says
// who made it. It is made and removed only by the program that has the marker's gate, a folder made
// beside it for those few calls: what every client of every SMB and NFS server makes atomic is the
// making of a folder that must not exist yet (a FUSE SMB client makes a file "exclusively" over one
// that another client made a moment before).
//
// A program that stopped while it had the turn (killed, its machine switched off) leaves its marker.
// A marker of this machine's running system whose program is gone is taken over at once; any other
// once it has not been kept (keep) for kStaleTurn by the file server's clock, which every machine reads
// alike; one that cannot be read (another account's) or says nothing of its maker, by its age alone.
// One dated more than kStaleTurn ahead of that clock (the server's clock set back since) was not kept
// since either, and is stale too. Whatever stands at the gate's name (a gate left by a program that
// stopped, a folder a file manager put a file into, a file or a pipe), and a look at the server's clock
// left so, goes once it is stale and has kept a waiting program out for a second (its short tries
// add up). A marker that the client said it could not make, though the server made it, goes again.
//
// A turn that is had is never taken from a running holder, whatever a client answers (a FUSE SMB
// client answers a call with EIO now and then, done or not): nothing tells whose a gate is, so one
// whose making was answered so is judged as any other's, and goes only once it is stale (the room
// waits that long where it was this program's own); a removal that the client answered as failed is
// asked again only while the very file or folder that was meant stands at its name, asked afresh of
// the server, never what another program made there since; a marker is removed only while it is this
// turn's, or the stale one judged.
#include <chrono>
#include <string>
#include <string_view>

namespace sora::platform::files {

// A turn not kept for this long (the file server's time since its marker was last written) is taken
// over: far longer than any step of a program that has it.
constexpr std::chrono::seconds kStaleTurn{30};
// The time after which a turn is stale: kStaleTurn, unless a living StaleTurnForTests says otherwise.
std::chrono::seconds staleTurn();
// Test hook: while it lives, a turn (its marker, its gate, a look at the server's clock) is stale
// after `after`: races of programs that stop with the turn, played in seconds.
class StaleTurnForTests {
public:
  explicit StaleTurnForTests(std::chrono::seconds after);
  ~StaleTurnForTests();
  StaleTurnForTests(const StaleTurnForTests&) = delete;
  StaleTurnForTests& operator=(const StaleTurnForTests&) = delete;

private:
  std::chrono::seconds previous_;
};
// A FUSE SMB client may remember a failure for seconds (three unless told), failing every call on the
// share meanwhile, and another machine that changes the folder makes it fail anew: a wait that found
// the turn held this long ago or later says so, not that the share is gone, while every call fails.
constexpr std::chrono::seconds kClientRemembers{10};

class Turn {
public:
  // Takes the turn whose marker is the file `markerWinPath`. Another program's turn is waited for as
  // a lock held elsewhere is (the lock retry in force), then fails with 75 (heldElsewhere). A link,
  // a folder or a pipe at the marker's name is refused as SomethingElse; a folder that takes no new
  // file fails as a share read-only; one that is not there as a share gone, unless this program
  // found the turn held, or had or kept it, less than kClientRemembers ago: a client that remembers
  // a failure fails every call for a while, and then the turn is another's as far as anybody can tell.
  Turn(std::string_view markerWinPath, const char* place);
  ~Turn();
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  // Says that the turn is still used, before each step of the work: a machine that waits takes it
  // over only once it has not been kept for kStaleTurn. Fails with 75 (heldElsewhere) where another
  // machine took it over meanwhile (this one was stopped that long): the work must not go on. Only this
  // program's own marker is ever written, never one another machine made after taking the turn over.
  void keep();

private:
  std::string winPath_;
  std::string token_;
  unsigned beats_ = 0;  // how often the turn was kept: the marker says so, so that keeping it changes it
};

// Whether a name of a folder is one that a turn of the marker `markerName` makes there: the marker
// itself, its gate (or an earlier version's claim on it), or a look at the server's clock; for a look
// over the folder that tells what the program never makes.
bool turnName(std::string_view name, std::string_view markerName);

}  // namespace sora::platform::files
