#pragma once
// Compound files (the container of an .xls workbook) built byte by byte for the tests, holding one
// stream, and the little-endian numbers they are made of.

#include <cstdint>
#include <string>
#include <vector>

namespace workbook_testing {

inline std::string U16(unsigned value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)}; }
inline std::string U32(std::uint32_t value) { return U16(value & 0xFFFF) + U16(value >> 16); }

// A compound file of 512-byte sectors holding the one stream; one under 4096 bytes goes to the
// mini stream, as the format wants.
inline std::string CompoundFile(const std::string& streamName, std::string stream) {
  const bool mini = stream.size() < 4096;
  const std::size_t size = stream.size();
  auto padTo = [](std::string bytes, std::size_t unit) {
    bytes.resize((bytes.size() + unit - 1) / unit * unit, '\0');
    return bytes;
  };
  // Sector 0 the table, 1 the directory, then for a mini stream its table; then the data.
  std::vector<std::uint32_t> fat{0xFFFFFFFD, 0xFFFFFFFE};
  std::string miniFat;
  std::uint32_t dataStart = 2, miniFatStart = 0xFFFFFFFE, rootStart = 0xFFFFFFFE, rootSize = 0;
  if (mini) {
    const std::size_t miniSectors = (size + 63) / 64;
    for (std::size_t i = 0; i < miniSectors; ++i)
      miniFat += U32(i + 1 < miniSectors ? static_cast<std::uint32_t>(i + 1) : 0xFFFFFFFE);
    fat.push_back(0xFFFFFFFE);
    miniFatStart = 2;
    stream = padTo(std::move(stream), 64);
    rootStart = 3;
    rootSize = static_cast<std::uint32_t>(stream.size());
    dataStart = 0;
  }
  const std::string data = padTo(std::move(stream), 512);
  const std::size_t first = fat.size();
  const std::size_t sectors = data.size() / 512;
  for (std::size_t i = 0; i < sectors; ++i)
    fat.push_back(i + 1 < sectors ? static_cast<std::uint32_t>(first + i + 1) : 0xFFFFFFFE);
  fat.resize(128, 0xFFFFFFFF);

  auto entry = [&](const std::string& name, int type, std::uint32_t child, std::uint32_t start, std::uint32_t bytes) {
    std::string e;
    for (char c : name) e += U16(static_cast<unsigned char>(c));
    e.resize(64, '\0');
    e += U16(static_cast<unsigned>(name.size() + 1) * 2) + std::string(1, static_cast<char>(type)) +
         std::string(1, '\1');
    e += U32(0xFFFFFFFF) + U32(0xFFFFFFFF) + U32(child) + std::string(16 + 4 + 16, '\0');
    return e + U32(start) + U32(bytes) + U32(0);
  };
  std::string directory = entry("Root Entry", 5, 1, rootStart, rootSize) +
                          entry(streamName, 2, 0xFFFFFFFF, dataStart, static_cast<std::uint32_t>(size));
  directory.resize(512, '\0');

  std::string header = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(16, '\0') + U16(0x3E) + U16(3) + U16(0xFFFE) +
                       U16(9) + U16(6) + std::string(10, '\0') + U32(1) + U32(1) + U32(0) + U32(4096) +
                       U32(miniFatStart) + U32(mini ? 1 : 0) + U32(0xFFFFFFFE) + U32(0) + U32(0);
  header.resize(512, '\xFF');
  std::string table;
  for (std::uint32_t value : fat) table += U32(value);
  return header + table + directory + (mini ? padTo(miniFat, 512) : std::string()) + data;
}

}  // namespace workbook_testing
