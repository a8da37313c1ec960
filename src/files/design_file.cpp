/*
 * Turns the design in TheDesign into the bytes of its file and back. Saving goes from
 * DesignFileBytes through WriteDesignFileOver to ReplaceFile; loading goes from ReadDesignFile
 * through ReadDesign into a DesignFileContents, which TakeDesign later puts into TheDesign. Both
 * directions share one layout, a header, then furniture, doors and windows, so a change to one
 * needs the same change in the other. Names are relative to the current directory, which is also
 * what a save locks.
 */
#include "files/design_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "files/file_names.h"
#include "files/file_replacement.h"
#include "files/little_endian.h"
#include "files/plan_item_record.h"
#include "model/scaling.h"

namespace zar {
namespace {

constexpr uint16_t FormatVersion = 130;
constexpr std::size_t RecordSize = PlanItemSize;
using Record = PlanItemBytes;

// The header's word offsets.
constexpr std::size_t FirstSizeAt = 0, SecondSizeAt = 2, WindowCountAt = 8, VersionAt = 10, FurnitureCountAt = 12,
                      DoorCountAt = 14;

// Held while a save looks at the file and puts its own in place. Where the system has no
// such lock (some network file systems), the save goes on without it.
class DirectoryLock {
public:
    // Waits while another process holds the lock. When the directory cannot be opened, fd_ is
    // negative and both lock and close are skipped; otherwise the close in the destructor gives
    // the lock up.
    DirectoryLock() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~DirectoryLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the descriptor twice and let the lock go early.
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int fd_;
};

bool ReadRecord(std::FILE* f, Record& r) { return std::fread(r.data(), 1, RecordSize, f) == RecordSize; }
void AppendRecord(std::vector<uint8_t>& bytes, const Record& r) { bytes.insert(bytes.end(), r.begin(), r.end()); }

// What the new-room command can make: both sizes 1 to 9999 cm, the longer at most 100
// times the shorter. Anything else would break the scale or the drawing.
bool RoomSizesUsable(uint16_t first, uint16_t second) {
    const uint16_t longer = first > second ? first : second;
    const uint16_t shorter = first > second ? second : first;
    // For 99 by 9999 the limit is 9900, so the room is refused; 100 by 9999 passes. The product is
    // an int, so a stored 65535 does not wrap it.
    return shorter >= 1 && longer <= 9999 && longer <= 100 * shorter;
}

bool ReadList(std::FILE* f, uint8_t count, ItemList& list) {
    // The caller has already checked the count against ListCapacity. Items are numbered from 1; a
    // short read leaves the count set but the later items unread.
    list.count = count;
    for (int k = 1; k <= count; ++k) {
        Record r;
        if (!ReadRecord(f, r)) return false;
        list[k] = DecodePlanItem(r);
    }
    return true;
}

void TakeList(ItemList& to, const ItemList& from) {
    to = from;
    for (int k = 1; k <= to.count; ++k) {
        to[k].WidthPx = CmToPx(to[k].WidthCm);
        to[k].HeightPx = CmToPx(to[k].HeightCm);
    }
}

Record Header() {
    const Design& d = TheDesign;
    // Cleared first, so that bytes not set below are equal each time: unsaved changes are found by
    // comparing whole files' bytes.
    Record r{};
    PutWord(r, FirstSizeAt, d.room.WidthCm);
    PutWord(r, SecondSizeAt, d.room.HeightCm);
    PutWord(r, WindowCountAt, d.windows.count);
    PutWord(r, VersionAt, FormatVersion);
    PutWord(r, FurnitureCountAt, d.furniture.count);
    PutWord(r, DoorCountAt, d.doors.count);
    return r;
}

void AppendList(std::vector<uint8_t>& bytes, const ItemList& list) {
    for (int k = 1; k <= list.count; ++k) AppendRecord(bytes, EncodePlanItem(list[k]));
}

}  // namespace

std::string DesignFileName(std::string_view baseName) { return NameInDirectory(baseName, DesignExtension); }

// At most 91 records, some 25 kB.
std::vector<uint8_t> DesignFileBytes() {
    const Design& d = TheDesign;
    std::vector<uint8_t> bytes;
    // Two pieces of furniture, a door and a window make 5 records with the header, 1365 bytes.
    bytes.reserve(RecordSize * (1u + d.furniture.count + d.doors.count + d.windows.count));
    AppendRecord(bytes, Header());
    AppendList(bytes, d.furniture);
    AppendList(bytes, d.doors);
    AppendList(bytes, d.windows);
    return bytes;
}

FileError WriteDesignFile(std::string_view baseName) {
    FileStamp written;
    return WriteDesignFileOver(baseName, nullptr, written);
}

FileError WriteDesignFileOver(std::string_view baseName, const FileStamp* expected, FileStamp& written) {
    if (!PlainBaseName(baseName)) return FileError::CannotCreate;
    // Held until the return, so the name lookup, the check, the replacement and the new stamp all
    // fall under one lock. A slash in the name, which could lead out of the locked directory, is
    // refused before.
    const DirectoryLock lock;
    const std::string name = DesignFileName(baseName);
    // A file gone since costs nothing when written again.
    const FileStamp now = StampOf(name);
    if (expected && now.exists && now != *expected) return FileError::ChangedOnDisk;
    const FileError error = ReplaceFile(name, DesignFileBytes());
    // Set even when the replacement failed, so the caller has to look at the error first; the
    // earlier returns leave it untouched.
    written = StampOf(name);
    return error;
}

FileError ReadDesignFile(std::string_view baseName, DesignFileContents& out) {
    if (!PlainBaseName(baseName)) return FileError::CannotOpen;
    OpenFile f;
    if (const FileError error = OpenForReading(DesignFileName(baseName), f); error != FileError::None) return error;
    // Taken from the open file and not by name, since a rename may meanwhile have put another file
    // under the name.
    out.stamp = StampOf(f.get());
    return ReadDesign(f.get(), out);
}

FileError OpenForReading(const std::string& path, OpenFile& file) {
    if (SpecialFile(path)) return FileError::Unreadable;
    file.reset(std::fopen(path.c_str(), "rb"));
    return file ? FileError::None : FileError::CannotOpen;
}

FileError ReadDesign(std::FILE* f, DesignFileContents& out) {
    Record header;
    if (!ReadRecord(f, header)) return FileError::Unreadable;
    if (GetWord(header, VersionAt) != FormatVersion) return FileError::BadVersion;
    // Only the low bytes of the counts are the counts.
    const auto furniture = static_cast<uint8_t>(GetWord(header, FurnitureCountAt) & 0xFF);
    const auto doors = static_cast<uint8_t>(GetWord(header, DoorCountAt) & 0xFF);
    const auto windows = static_cast<uint8_t>(GetWord(header, WindowCountAt) & 0xFF);
    const uint16_t first = GetWord(header, FirstSizeAt), second = GetWord(header, SecondSizeAt);
    // Must come before ReadList, which uses the counts as indexes without checking them.
    if (furniture > ListCapacity || doors > ListCapacity || windows > ListCapacity || !RoomSizesUsable(first, second))
        return FileError::Damaged;
    out.firstSize = first;
    out.secondSize = second;
    // The tests run left to right, which keeps the reads in the file's order and stops at the
    // first short one.
    if (!ReadList(f, furniture, out.furniture) || !ReadList(f, doors, out.doors) || !ReadList(f, windows, out.windows))
        return FileError::Unreadable;
    return FileError::None;
}

void TakeDesign(const DesignFileContents& contents) {
    // The room goes first, because TakeList converts centimetres to pixels for the room just set
    // up.
    SetUpRoom(contents.firstSize, contents.secondSize);
    TakeList(TheDesign.furniture, contents.furniture);
    TakeList(TheDesign.doors, contents.doors);
    TakeList(TheDesign.windows, contents.windows);
}

}  // namespace zar
