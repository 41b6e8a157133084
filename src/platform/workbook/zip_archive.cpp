/*
 * Opens a zip file through libzip, looks entries up by name and inflates one entry in blocks
 * against a byte budget. A stream is built from an open archive and an entry index and keeps a
 * reference to the archive, so the archive has to outlive it. Failed opens and reads leave as
 * exceptions that carry the archive's path.
 */
#include "platform/workbook/zip_archive.h"

#include <zip.h>

#include "platform/workbook/errors.h"

namespace workbook {

ZipArchive::ZipArchive(const std::string& path) : path_(path) {
  int code = 0;
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive that fails them is
  // refused here and not at a later read.
  archive_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive_) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied before zip_error_fini, which frees the string that zip_error_strerror
    // returned.
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw CannotRead(path, "the archive is damaged (" + text + ")");
  }
}

ZipArchive::~ZipArchive() {
  // zip_discard closes the archive without writing anything back.
  if (archive_) zip_discard(archive_);
}

std::uint64_t ZipArchive::EntryCount() const { return static_cast<std::uint64_t>(zip_get_num_entries(archive_, 0)); }

std::optional<std::uint64_t> ZipArchive::Find(std::string_view name) const {
  const zip_int64_t index = zip_name_locate(archive_, std::string(name).c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
  if (index < 0) return std::nullopt;
  return static_cast<std::uint64_t>(index);
}

bool ZipArchive::Encrypted(std::uint64_t entry) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, entry, 0, &stat) != 0) return false;
  return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
}

ZipEntryStream::ZipEntryStream(const ZipArchive& archive, std::uint64_t entry, std::string name, std::uint64_t budget,
                               std::string overBudget)
    : archive_(archive), name_(std::move(name)), budget_(budget), overBudget_(std::move(overBudget)) {
  file_ = zip_fopen_index(archive.Handle(), entry, 0);
  if (!file_)
    throw CannotRead(archive.Path(), "the part " + name_ + " is damaged (" + zip_strerror(archive.Handle()) + ")");
}

ZipEntryStream::~ZipEntryStream() {
  if (file_) zip_fclose(file_);
}

std::size_t ZipEntryStream::Read(char* buffer, std::size_t size) {
  const zip_int64_t n = zip_fread(file_, buffer, size);
  if (n < 0)
    throw CannotRead(archive_.Path(), "the part " + name_ + " is damaged (" + zip_file_strerror(file_) + ")");
  count_ += static_cast<std::uint64_t>(n);
  // Reaching the budget exactly is allowed: with a budget of 100, reads of 60 and 40 pass and one
  // further byte raises.
  if (count_ > budget_) throw TooLarge(archive_.Path(), overBudget_);
  return static_cast<std::size_t>(n);
}

}  // namespace workbook
