#include "records/folder_check.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <set>
#include <utility>

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/locks.h"
#include "platform/files/paths.h"
#include "platform/files/reads.h"
#include "platform/files/turns.h"
#include "platform/recordfile.h"
#include "records/backup.h"
#include "records/class_results.h"
#include "records/classlog.h"
#include "records/common.h"
#include "records/layout.h"
#include "records/namelist.h"
#include "records/password.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;
using files::Entry;

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

using files::sameIgnoringCase;

bool digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a name is in a folder of the records.
enum class Role {
  RecordsFile,  // a file of fixed-length records
  TextFile,     // a text the program writes or reads whole
  LogFile,      // a class log, appended to under a lock
  Folder,       // RFn, RFnBack, REC: looked into
  NotLooked,    // box, help: the program's sounds and help, no records
  SetAside,     // what a stopped clearing set aside
  CopyLeft,     // a copy to a backup that a clearing stopped while it copied left beside it
  Temporary,    // a replacement's or a copy's temporary, which the program removes itself, or what
                // the records folder's turn to move records makes (its marker, a claim on it)
  Unknown,
};
struct Known {
  Role role = Role::Unknown;
  std::string spelling;  // as the program writes the name
  int recordLength = 0;
  size_t most = 0;       // text files: the longest the program reads
  bool unitRecords = false;  // RFn\<code>.RF
  bool dated = false;        // an old backup under its date
};

// The code of the unit table that `stem` is, as the table spells it.
std::optional<std::string> unitCode(std::string_view stem, const std::vector<std::string>& codes) {
  for (const std::string& code : codes)
    if (!code.empty() && sameIgnoringCase(stem, code)) return code;
  return std::nullopt;
}

// A unit's records file in RFn or RFnBack: "<code>.RF", "JYOU31.RF2" (and in RFn "<code>.RF3").
std::optional<Known> unitFile(std::string_view name, const std::vector<std::string>& codes, bool inUnitFolder) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string extension = upper(name.substr(dot));
  std::string_view stem = name.substr(0, dot);
  std::string dated;
  if (!inUnitFolder) {  // in RFnBack an old backup bears its date: "<code>_<date>.RF"
    for (size_t at = stem.find('_'); at != std::string_view::npos; at = stem.find('_', at + 1)) {
      if (datedTag(stem.substr(at + 1))) {
        dated = "_" + std::string(stem.substr(at + 1));
        stem = stem.substr(0, at);
        break;
      }
    }
  }
  const std::optional<std::string> code = unitCode(stem, codes);
  if (!code) return std::nullopt;
  const std::string spelling = *code + dated;
  const bool old = !dated.empty();
  if (extension == ".RF") return Known{Role::RecordsFile, spelling + ".RF", kUnitRecordLength, 0, inUnitFolder, old};
  if (extension == ".RF2" && *code == "JYOU31")
    return Known{Role::RecordsFile, spelling + ".RF2", kDiagRecordLength, 0, false, old};
  if (extension == ".RF3" && inUnitFolder)
    return Known{Role::RecordsFile, spelling + ".RF3", kTimingRecordLength, 0, false};
  return std::nullopt;
}

bool temporary(std::string_view name) {
  return name.size() > 5 && name.front() == '.' && name.ends_with(".tmp");
}

// What the program makes of `name` in the folder `where` ("" the records folder, "RFn", "RFnBack",
// "REC").
Known knownName(std::string_view folder, std::string_view where, std::string_view name,
                const std::vector<std::string>& codes) {
  if (const std::optional<std::string> backup = copyLeftFor(name)) {
    const bool ofABackup = where.empty() ? sameIgnoringCase(*backup, "nameBack.RF")
                                         : sameIgnoringCase(where, kBackupFolder.substr(1)) && unitFile(*backup, codes, false);
    if (ofABackup) return {Role::CopyLeft, std::string(name)};
  }
  if (temporary(name)) return {Role::Temporary, std::string(name)};
  if (where.empty() && files::turnName(name, kTurnMarker.substr(1))) return {Role::Temporary, std::string(name)};
  if (setAsideOf(folder, where, name, codes)) return {Role::SetAside, std::string(name)};
  if (where.empty()) {
    struct Fixed {
      std::string_view spelling;
      Role role;
      int recordLength;
      size_t most;
    };
    const Fixed fixed[] = {
        {"name.RF", Role::RecordsFile, kNameRecordLength, 0},
        {"nameBack.RF", Role::RecordsFile, kNameRecordLength, 0},
        {"name.txt", Role::TextFile, 0, kLongestNameList},
        {kPasswordFileName, Role::TextFile, 0, kMostSettingsBytes},
        {"menu.ini", Role::TextFile, 0, kMostSettingsBytes},
        {kUnitFolder.substr(1), Role::Folder, 0, 0},
        {kBackupFolder.substr(1), Role::Folder, 0, 0},
        {"REC", Role::Folder, 0, 0},
        {"box", Role::NotLooked, 0, 0},
        {"help", Role::NotLooked, 0, 0},
    };
    for (const Fixed& f : fixed)
      if (sameIgnoringCase(name, f.spelling)) return {f.role, std::string(f.spelling), f.recordLength, f.most};
    // nameBack_<date>.RF: an old backup of the name file under its date.
    const std::string u = upper(name);
    if (u.starts_with("NAMEBACK_") && u.ends_with(".RF") && datedTag(u.substr(9, u.size() - 12)))
      return {Role::RecordsFile, "nameBack_" + u.substr(9, u.size() - 12) + ".RF", kNameRecordLength};
    // name_<date>.txt: a name list that an export replaced, under its date.
    if (u.starts_with("NAME_") && u.ends_with(".TXT") && datedTag(u.substr(5, u.size() - 9)))
      return {Role::TextFile, "name_" + u.substr(5, u.size() - 9) + ".txt", 0, kLongestNameList};
    return {};
  }
  if (sameIgnoringCase(where, kUnitFolder.substr(1)) || sameIgnoringCase(where, kBackupFolder.substr(1))) {
    const bool inRFn = sameIgnoringCase(where, kUnitFolder.substr(1));
    if (std::optional<Known> k = unitFile(name, codes, inRFn)) return *k;
    return {};
  }
  // REC: "<grade>N<class>.txt", grade 1..6 and class 1..20 in digits.
  const std::string u = upper(name);
  const size_t n = u.find('N');
  if (u.ends_with(".TXT") && n != std::string::npos) {
    const std::string grade = u.substr(0, n), classNo = u.substr(n + 1, u.size() - n - 5);
    if (digits(grade) && digits(classNo) && gradeInRange(grade) && classInRange(classNo))
      return {Role::LogFile, grade + "N" + classNo + ".txt", 0, kLongestClassLog};
  }
  return {};
}

class Checker {
public:
  Checker(std::string_view folder, const std::vector<std::string>& codes, const ReadWaiting& waiting)
      : folder_(folder), codes_(codes), waiting_(waiting) {}

  FolderCheck run() {
    if (!files::folderExists(folder_)) {
      if (files::entryAt(folder_) == Entry::Missing) files::failAway("checkRecordsFolder", folder_, "no records folder");
      files::failRead(ENOTDIR, "checkRecordsFolder", folder_);
    }
    // First of all, what the records folder is reached through: no machine's booking is safe from
    // another's where the locks stay on each machine.
    if (files::locksStayOnThisMachine(folder_)) find({FolderFinding::LocksStayHere, folder_});
    look("", folder_);
    secondNames();
    result_.pupils = static_cast<int>(pupils_.size());
    return std::move(result_);
  }

private:
  void find(FolderFinding f) { result_.findings.push_back(std::move(f)); }

  // The names of a folder, each with what the program makes of it. Of names that differ only in case
  // the program uses the one spelt as it writes it, or else the first in sorted order: the others are
  // names it never makes.
  void look(std::string_view where, const std::string& path) {
    std::vector<std::string> names = files::namesIn(path);
    std::sort(names.begin(), names.end());
    std::map<std::string, std::vector<std::pair<std::string, Known>>> byName;
    for (const std::string& name : names) {
      Known k = knownName(folder_, where, name, codes_);
      byName[upper(name)].emplace_back(name, std::move(k));
    }
    for (const auto& [key, group] : byName) {
      size_t used = 0;
      for (size_t i = 0; i < group.size(); ++i)
        if (group[i].first == group[i].second.spelling) used = i;
      for (size_t i = 0; i < group.size(); ++i) {
        const std::string name = path + "\\" + group[i].first;
        if (i != used || group[i].second.role == Role::Unknown) {
          notMade(name);
          continue;
        }
        take(where, name, group[i].second);
      }
    }
  }

  // What stands at a name the listing gave; none where a failure to look at it was found instead
  // (a share gone fails the check as a whole, as a read does).
  std::optional<Entry> lookedAt(const std::string& name) {
    std::optional<Entry> there;
    reading(name, [&] { there = files::entryAt(name); });
    return there;
  }

  void notMade(const std::string& name) {
    const std::optional<Entry> seen = lookedAt(name);
    if (!seen || *seen == Entry::Missing) return;
    const Entry there = *seen;
    if (there == Entry::File) noteFile(name);
    find({FolderFinding::NotMade, name, "", there});
  }

  void take(std::string_view where, const std::string& name, const Known& k) {
    const std::optional<Entry> seen = lookedAt(name);
    if (!seen || *seen == Entry::Missing) return;  // gone meanwhile: a clearing moved it
    const Entry there = *seen;
    switch (k.role) {
      case Role::Temporary:
        if (where.empty()) turnFile(name, there);
        return;
      case Role::NotLooked: return;
      case Role::Unknown: return;  // told by look()
      case Role::Folder:
        if (there != Entry::Folder) {
          find({FolderFinding::SomethingElse, name, "", there});
          return;
        }
        look(k.spelling, name);
        return;
      default: break;
    }
    if (there != Entry::File) {
      find({FolderFinding::SomethingElse, name, "", there});
      return;
    }
    if (k.role == Role::CopyLeft) {
      // The backup it was a copy to, spelt as the program names it.
      const std::string copied = copyLeftFor(name.substr(name.rfind('\\') + 1)).value_or("");
      const std::optional<Known> backup = unitFile(copied, codes_, false);
      const std::string to = where.empty() ? nameBackup(folder_).backup
                                           : recordsPath(folder_, kBackupFolder) + "\\" + (backup ? backup->spelling : copied);
      find({FolderFinding::CopyLeft, name, to});
      return;
    }
    noteFile(name);
    if (k.role == Role::SetAside) {
      const SetAsideOf aside = *setAsideOf(folder_, where, name.substr(name.rfind('\\') + 1), codes_);
      FolderFinding f{FolderFinding::SetAside, name, aside.backup};
      f.oldBackup = aside.oldBackup;
      find(std::move(f));
      // Read only to see that it can be: it goes to its backup whatever its length.
      reading(name, [&] { platform::readStoredRecords(name, kLongestRecordFile * kDiagRecordLength, 1); });
      return;
    }
    if (k.role == Role::RecordsFile) {
      readRecords(name, k.recordLength, k.unitRecords);
      return;
    }
    readText(name, k);
  }

  // The records folder's turn as the program leaves it: its marker a plain file, its gate a folder
  // that holds nothing. Anything else there (a file or a pipe at the gate, a file a file manager put
  // into it, a folder at the marker) is told: it keeps every machine out of the turn until it is stale.
  // A marker or a gate dated ahead of this machine's clock by more than a turn is kept (the file
  // server's clock set back since it was written) keeps no machine out for long, but is no turn of
  // now: it is told.
  void turnFile(const std::string& name, Entry there) {
    const std::string marker(kTurnMarker.substr(1));
    const std::string base = name.substr(name.rfind('\\') + 1);
    if (base == marker && there != Entry::File) find({FolderFinding::SomethingElse, name, "", there});
    const bool gate = base == marker + ".claim";
    if ((base == marker && there == Entry::File) || (gate && there == Entry::Folder))
      reading(name, [&] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        if (std::chrono::seconds(files::modifiedTime(name)) - now > files::kStaleTurn) {
          FolderFinding f{FolderFinding::DatedAhead, name};
          f.oldBackup = gate;
          find(std::move(f));
        }
      });
    if (!gate) return;
    if (there != Entry::Folder) {
      FolderFinding f{FolderFinding::SomethingElse, name, "", there};
      // A client of an SMB server shows a pipe or a device on the server as an empty file.
      if (there == Entry::File) reading(name, [&] { f.mayBeAPipe = files::fileLength(name) == 0; });
      find(std::move(f));
      return;
    }
    std::vector<std::string> inside;
    if (reading(name, [&] { inside = files::namesIn(name); }))
      for (const std::string& in : inside) notMade(name + "\\" + in);
  }

  // A file read whole under the readers' locks, waited for while another machine keeps it; a failure
  // to read it is a finding (false), unless its share is gone: then nothing more can be read, and the
  // check fails as a whole.
  template <class Read>
  bool reading(const std::string& name, Read read) {
    try {
      waiting_(read);
      return true;
    } catch (const files::ShareTrouble& f) {
      if (f.trouble() == files::Trouble::Away) throw;
      unreadable(name);
    } catch (const rt::Failure&) {
      unreadable(name);
    }
    return false;
  }

  // Within the catch of the failure that kept the file from being read.
  void unreadable(const std::string& name) {
    FolderFinding f{FolderFinding::Unreadable, name};
    f.why = std::current_exception();
    find(std::move(f));
  }

  // Whether the records of a file were counted already under another of its names.
  bool countedBefore(const std::string& name) {
    const std::optional<files::FileIdentity> id = files::identityOf(name);
    return id && id->names > 1 && !counted_.insert({id->device, id->number}).second;
  }

  void readRecords(const std::string& name, int recordLength, bool unitRecords) {
    const bool read = reading(name, [&] {
      const int64_t most = kLongestRecordFile * recordLength;
      const std::optional<platform::StoredRecords> stored = platform::readStoredRecords(name, most, recordLength);
      if (!stored) return;
      if (stored->length > most) {
        find({FolderFinding::TooLong, name, "", Entry::File, stored->length, recordLength, size_t(most)});
        return;
      }
      if (stored->length % recordLength != 0)
        find({FolderFinding::Torn, name, "", Entry::File, stored->length, recordLength});
      if (!unitRecords || countedBefore(name)) return;
      ++result_.units;
      const Bytes& b = stored->bytes;
      for (size_t r = 1; r * kUnitRecordLength <= b.size(); ++r) {
        if (r % kBlockRecords == 0) continue;  // the spare record of a block belongs to no pupil
        const auto first = b.begin() + static_cast<std::ptrdiff_t>((r - 1) * kUnitRecordLength);
        if (std::all_of(first, first + kUnitRecordLength, [](uint8_t x) { return x == 0; })) continue;
        ++result_.records;
        pupils_.insert(static_cast<int64_t>(r));
      }
    });
    if (unitRecords && !read) result_.counted = false;
  }

  void readText(const std::string& name, const Known& k) {
    reading(name, [&] {
      const bool read = k.role == Role::LogFile ? files::readAppendedLinesWithin(name, k.most).has_value()
                                                : files::readLinesWithin(name, k.most).has_value();
      if (!read) find({FolderFinding::TooLong, name, "", Entry::File, files::fileLength(name), 0, k.most});
    });
  }

  // Every plain file looked at that has more names than one, by which file it is, so that two names
  // of one file are found, and a name it has outside the folder. A file of one name is never another's
  // second name, whatever number a client of the share gives it.
  void noteFile(const std::string& name) {
    const std::optional<files::FileIdentity> id = files::identityOf(name);
    if (!id || id->names <= 1) return;
    Names& seen = byFile_[{id->device, id->number}];
    seen.names.push_back(name);
    seen.count = id->names;
  }

  void secondNames() {
    for (const auto& [id, seen] : byFile_) {
      // What a clearing moves or a machine books into there changes here too, and the other way round.
      if (seen.names.size() < seen.count) find({FolderFinding::SecondName, seen.names[0], ""});
      for (size_t i = 1; i < seen.names.size(); ++i) find({FolderFinding::SecondName, seen.names[i], seen.names[0]});
    }
  }

  std::string folder_;
  const std::vector<std::string>& codes_;
  const ReadWaiting& waiting_;
  FolderCheck result_;
  std::set<int64_t> pupils_;
  struct Names {
    std::vector<std::string> names;  // looked at in the folder
    uint64_t count = 0;              // the file has
  };
  std::map<std::pair<uint64_t, uint64_t>, Names> byFile_;
  std::set<std::pair<uint64_t, uint64_t>> counted_;
};

}  // namespace

std::optional<SetAsideOf> setAsideOf(std::string_view folder, std::string_view where, std::string_view name,
                                     const std::vector<std::string>& unitCodes) {
  constexpr std::string_view kMoving = ".moving";
  if (name.size() <= 1 + kMoving.size() || name.front() != '.' || !sameIgnoringCase(name.substr(name.size() - kMoving.size()), kMoving))
    return std::nullopt;
  const std::string_view file = name.substr(1, name.size() - 1 - kMoving.size());
  if (where.empty()) {
    const Backup names = nameBackup(folder);
    if (sameIgnoringCase(file, "name.RF")) return SetAsideOf{names.file, names.backup, false};
    if (sameIgnoringCase(file, "nameBack.RF")) return SetAsideOf{names.backup, names.backup, true};
    return std::nullopt;
  }
  const bool inRFn = sameIgnoringCase(where, kUnitFolder.substr(1));
  if (!inRFn && !sameIgnoringCase(where, kBackupFolder.substr(1))) return std::nullopt;
  const std::optional<Known> k = unitFile(file, unitCodes, false);
  if (!k || k->dated) return std::nullopt;  // an old backup under its date moves no more
  const std::string backup = recordsPath(folder, kBackupFolder) + "\\" + k->spelling;
  if (inRFn) return SetAsideOf{unitFolderPath(folder, k->spelling), backup, false};
  return SetAsideOf{backup, backup, true};
}

FolderCheck checkRecordsFolder(std::string_view folder, const std::vector<std::string>& unitCodes,
                               const ReadWaiting& waiting) {
  return Checker(folder, unitCodes, waiting).run();
}

GivenFolder lookAtGivenFolder(std::string_view folder, const std::vector<std::string>& unitCodes) {
  const Entry behind = files::entryBehindLink(folder);  // a link to the records folder leads there
  if (behind == Entry::Missing) return {GivenFolder::Missing};
  if (behind != Entry::Folder) return {GivenFolder::NotAFolder, behind};
  for (const std::string& name : files::namesIn(folder)) {
    const Role role = knownName(folder, "", name, unitCodes).role;
    if (role != Role::Unknown && role != Role::NotLooked && role != Role::Temporary) return {GivenFolder::Records};
  }
  return {GivenFolder::NotRecords};
}

}  // namespace sora::records
