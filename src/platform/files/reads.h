#pragma once
// Reading the program's files, never past a bound: text files are CP932 on disk with CR LF line ends,
// UTF-8 in the program. Reading also accepts LF or a lone CR as a line end and ignores an end-of-file
// mark (Ctrl-Z) at the end. What is written is in writes.h.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sora::platform::files {

// This reader reads the whole file, through a link: the program reads its files by the bounded
// readers below; tests read what it wrote with this one.
std::vector<std::string> readLines(std::string_view winPath);
// The lines of a file edited by hand: a line longer than its bound (CP932 bytes, the line end not
// counted) is left out, never decoded or kept, and its number (from 1) noted in tooLong.
struct LimitedLines {
  std::vector<std::string> lines;
  std::vector<size_t> tooLong;
};
// List items of one line: an item ends at a comma or at the line's end; leading blanks and tabs are
// skipped. An item that begins with a quote is read as a spreadsheet saves a cell: whole up to its
// closing quote, commas within it too, its quotes taken off and a doubled quote read as one (what
// follows the closing quote up to the next comma is no part of it); one never closed runs to the
// line's end.
std::vector<std::string> lineItems(std::string_view line);
// The lines of a small file that is only ever replaced whole, read without a link at its name and
// never past maxBytes: none when the file holds more. A link, also one that leads nowhere, is refused
// (75), and so is anything but a plain file (a folder, a pipe).
std::optional<std::vector<std::string>> readLinesWithin(std::string_view winPath, size_t maxBytes);
// The same for a list edited by hand: a line longer than maxLineBytes is left out and noted (see
// LimitedLines).
std::optional<LimitedLines> readLinesWithin(std::string_view winPath, size_t maxBytes, size_t maxLineBytes);
// The same for a log that appendLines adds to: read under a shared lock of all its bytes, so that it
// waits while another machine appends a line (a file server that keeps the lock of a writer also
// refuses reads of its bytes meanwhile) and never reads half of one. A lock held elsewhere past the
// lock retry is the failure that heldElsewhere tells.
std::optional<std::vector<std::string>> readAppendedLinesWithin(std::string_view winPath, size_t maxBytes);
// The bytes of a file edited by hand, read by the rules of readLinesWithin and not decoded, for a
// reader that tells how it was saved (rt::savedText).
std::optional<std::string> readBytesWithin(std::string_view winPath, size_t maxBytes);
// The lines of such a file's text (UTF-8), cut as the readers above cut them: a line longer than
// maxLineBytes, counted as the CP932 bytes it takes, is left out and noted.
LimitedLines textLinesWithin(std::string_view utf8, size_t maxLineBytes);
// The same for the user's own file (the settings): a link at the name is followed, as writeLines
// follows it, and what it leads to is read by the same rules; a link that leads nowhere is not found
// (63).
std::optional<LimitedLines> readOwnLinesWithin(std::string_view winPath, size_t maxBytes, size_t maxLineBytes);
// The bytes of a file named by its path on this machine (a sound, a page of the help), read by the
// rules of readLinesWithin: never through a link at its name, never waited on at a pipe, never past
// maxBytes (none when it holds more).
std::optional<std::string> readFileWithin(const std::filesystem::path& path, size_t maxBytes);

}  // namespace sora::platform::files
