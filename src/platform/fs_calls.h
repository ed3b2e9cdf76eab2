#pragma once
// The file-system calls of the files layer, each one a round trip when the records folder lies on a
// file server. Every such call of files.cpp and recordfile.cpp goes through here, so that they can be
// counted (tests hold a booking to its few calls) and slowed down as a server would (the room
// benchmark). Closing a file is counted too: SMB 2 and NFS 4 tell the server.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string_view>

namespace sora::platform::fscall {

int open(const char* path, int flags, mode_t mode = 0);
int close(int fd);
int stat(const char* path, struct stat* st);
int lstat(const char* path, struct stat* st);
int fstat(int fd, struct stat* st);
int setLock(int fd, int command, struct flock* lock);  // fcntl with a lock command
ssize_t read(int fd, void* buffer, size_t count);
ssize_t write(int fd, const void* buffer, size_t count);
ssize_t pread(int fd, void* buffer, size_t count, off_t at);
ssize_t pwrite(int fd, const void* buffer, size_t count, off_t at);
int fsync(int fd);
int ftruncate(int fd, off_t length);
int fchmod(int fd, mode_t mode);
int futimens(int fd, const struct timespec times[2]);
int access(const char* path, int mode);
int mkdir(const char* path, mode_t mode);
int unlink(const char* path);
int rename(const char* from, const char* to);
int renameNoReplace(const char* from, const char* to);
int link(const char* from, const char* to);
int linkFd(const char* procFdPath, const char* to);  // linkat following the /proc link
// The names in a folder, each passed to `each`, as the server is asked for them: the folder opened
// (counted as a listing), its entries read a batch at a time until a read brings none (each a read),
// and the folder closed. False, with errno set, when the folder cannot be opened or read.
bool listFolder(const char* path, const std::function<void(std::string_view name)>& each);

}  // namespace sora::platform::fscall
