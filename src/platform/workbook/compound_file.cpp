/*
 * Opens a compound file held in memory and returns the contents of its streams by name. The
 * constructor reads the allocation table first, because the directory and the mini stream are then
 * collected through Chain, which follows that table. After that the object does not change: Stream
 * looks up an entry with Find and has Chain gather its sectors from the file or from the mini
 * stream. Damaged structures raise std::runtime_error.
 */
#include "platform/workbook/compound_file.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace workbook {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
// Larger values are markers, not sector numbers.
constexpr std::uint32_t kLastRegularSector = 0xFFFFFFFA;

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  if (at + 4 > bytes.size()) throw std::runtime_error("a structure ends before its fields");
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) throw std::runtime_error("a structure ends before its fields");
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

}  // namespace

CompoundFile::CompoundFile(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() < 512 || std::memcmp(bytes_.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0)
    throw std::runtime_error("its header is incomplete");
  const std::uint16_t sectorShift = U16(bytes_, 0x1E);
  const std::uint16_t miniShift = U16(bytes_, 0x20);
  if ((sectorShift != 9 && sectorShift != 12) || miniShift != 6)
    throw std::runtime_error("its header names unknown sector sizes");
  // A shift of 9 gives sectors of 512 bytes and 12 gives 4096; the mini shift of 6 gives 64.
  sectorSize_ = std::size_t{1} << sectorShift;
  miniSectorSize_ = std::size_t{1} << miniShift;
  miniCutoff_ = U32(bytes_, 0x38);
  const std::size_t sectors = bytes_.size() / sectorSize_;  // the header takes the place of sector -1

  // The sectors of the allocation table: 109 in the header, the rest in a chain of list sectors.
  std::vector<std::uint32_t> fatSectors;
  for (std::size_t i = 0; i < 109; ++i) fatSectors.push_back(U32(bytes_, 0x4C + 4 * i));
  std::uint32_t listSector = U32(bytes_, 0x44);
  // A list sector of 512 bytes holds 127 sector numbers and, in its last place, the number of the
  // next list sector. A marker there ends the loop, and the hop count stops a list that links back
  // to itself.
  for (std::size_t hops = 0; listSector <= kLastRegularSector; ++hops) {
    if (hops > sectors || listSector >= sectors) throw std::runtime_error("its sector list runs past the file");
    const std::size_t at = (std::size_t{listSector} + 1) * sectorSize_;
    const std::size_t perSector = sectorSize_ / 4 - 1;
    for (std::size_t i = 0; i < perSector; ++i) fatSectors.push_back(U32(bytes_, at + 4 * i));
    listSector = U32(bytes_, at + 4 * perSector);
  }
  const std::uint32_t fatCount = U32(bytes_, 0x2C);
  // The header's count leaves out the unused places at the end of the list.
  for (std::uint32_t i = 0; i < fatCount && i < fatSectors.size(); ++i) {
    const std::uint32_t sector = fatSectors[i];
    if (sector > kLastRegularSector || sector >= sectors)
      throw std::runtime_error("its allocation table lies past the file");
    const std::size_t at = (std::size_t{sector} + 1) * sectorSize_;
    // Appended in list order, so that fat_[n] names the sector that follows sector n.
    for (std::size_t j = 0; j < sectorSize_ / 4; ++j) fat_.push_back(U32(bytes_, at + 4 * j));
  }

  // No size is passed for the directory: 0 makes Chain read up to the end marker.
  const std::string directory = Chain(U32(bytes_, 0x30), 0, false);
  for (std::size_t at = 0; at + 128 <= directory.size(); at += 128) {
    Entry entry;
    entry.type = static_cast<unsigned char>(directory[at + 0x42]);
    // The cap keeps a damaged length inside the 64-byte name field. A length of 18 lets i run from
    // 0 to 14, which gives eight characters.
    const std::size_t nameBytes = std::min<std::size_t>(U16(directory, at + 0x40), 64);
    for (std::size_t i = 0; i + 3 < nameBytes; i += 2) {  // the last two bytes are the terminator
      const std::uint16_t unit = U16(directory, at + i);
      entry.name += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    entry.left = U32(directory, at + 0x44);
    entry.right = U32(directory, at + 0x48);
    entry.child = U32(directory, at + 0x4C);
    entry.start = U32(directory, at + 0x74);
    entry.size = U32(directory, at + 0x78);
    // The upper half of the size counts only in files with 4096-byte sectors.
    if (sectorShift == 12) entry.size |= std::uint64_t{U32(directory, at + 0x7C)} << 32;
    entries_.push_back(std::move(entry));
  }
  if (entries_.empty() || entries_[0].type != 5) throw std::runtime_error("it has no root storage");

  const std::string miniFatBytes = Chain(U32(bytes_, 0x3C), 0, false);
  for (std::size_t at = 0; at + 4 <= miniFatBytes.size(); at += 4) miniFat_.push_back(U32(miniFatBytes, at));
  // The root entry's start and size describe the mini stream, the container that small streams are
  // cut from.
  miniStream_ = Chain(entries_[0].start, entries_[0].size, false);
}

// Follows the table from start and appends one sector per hop. A size of 0 means unknown and reads
// up to the end marker. Otherwise the walk stops once enough bytes are there: 1000 bytes in
// sectors of 512 take two hops, and the 1024 bytes are cut to 1000.
std::string CompoundFile::Chain(std::uint32_t start, std::uint64_t size, bool mini) const {
  const std::vector<std::uint32_t>& table = mini ? miniFat_ : fat_;
  const std::string& source = mini ? miniStream_ : bytes_;
  const std::size_t unit = mini ? miniSectorSize_ : sectorSize_;
  // The header fills the first place in the file, so sector 3 of 512 bytes starts at 2048, while
  // sector 3 of the mini stream starts at 192.
  const std::size_t offset = mini ? 0 : sectorSize_;
  std::string out;
  std::uint32_t sector = start;
  for (std::size_t hops = 0; sector != kEndOfChain && (size == 0 || out.size() < size); ++hops) {
    // A chain with more hops than the table has entries must have visited a sector twice.
    if (sector > kLastRegularSector || sector >= table.size() || hops > table.size())
      throw std::runtime_error("a sector chain is broken or runs in a loop");
    const std::size_t at = offset + std::size_t{sector} * unit;
    if (at + unit > source.size()) {
      if (at >= source.size()) throw std::runtime_error("a sector chain runs past the file");
      out.append(source, at, source.size() - at);  // the file's last sector may be cut short
    } else {
      out.append(source, at, unit);
    }
    sector = table[sector];
  }
  if (size > 0) {
    if (out.size() < size) throw std::runtime_error("a stream is shorter than its directory entry says");
    out.resize(static_cast<std::size_t>(size));
  }
  return out;
}

// Only the root's own children count: an embedded object's storage may hold a stream of the same
// name. They hang in a binary tree of siblings below the root's child.
const CompoundFile::Entry* CompoundFile::Find(std::string_view name) const {
  std::vector<std::uint32_t> pending{entries_[0].child};
  for (std::size_t visits = 0; !pending.empty() && visits <= entries_.size(); ++visits) {
    const std::uint32_t id = pending.back();
    pending.pop_back();
    if (id >= entries_.size()) continue;  // no entry (0xFFFFFFFF) or a damaged link
    const Entry& entry = entries_[id];
    // Type 2 is a stream, so a storage of the same name does not match.
    if (entry.type == 2 && SameName(entry.name, name)) return &entry;
    pending.push_back(entry.left);
    pending.push_back(entry.right);
  }
  return nullptr;
}

bool CompoundFile::HasStream(std::string_view name) const { return Find(name) != nullptr; }

// The order of the names is the order of preference, wherever their entries stand in the
// directory.
std::optional<std::string> CompoundFile::Stream(const std::vector<std::string_view>& names) const {
  for (std::string_view name : names)
    if (const Entry* entry = Find(name)) {
      // Chain would take a size of 0 as unknown and read the whole chain.
      if (entry->size == 0) return std::string();
      // With a cutoff of 4096, a stream of 4095 bytes comes from the mini stream and one of 4096
      // from the ordinary sectors.
      return Chain(entry->start, entry->size, entry->size < miniCutoff_);
    }
  return std::nullopt;
}

}  // namespace workbook
