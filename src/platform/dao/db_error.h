#pragma once
// The error of the database layer and of the value conversions. It carries the old engine's error
// number where callers test it, our own description, and the SQL text or object it concerns.

#include <stdexcept>
#include <string>

namespace dao {

namespace err {
// Runtime errors of value conversions and collections.
inline constexpr int kOverflow = 6;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kInvalidUseOfNull = 94;
inline constexpr int kDuplicateCollectionKey = 457;
inline constexpr int kNotInCollection = 5;  // invalid procedure call or argument
inline constexpr int kDivisionByZero = 11;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kPathFileAccessError = 75;
// Database engine errors.
inline constexpr int kInvalidArgument = 3001;
inline constexpr int kNoCurrentIndex = 3019;
inline constexpr int kUpdateWithoutEdit = 3020;
inline constexpr int kNoCurrentRecord = 3021;
inline constexpr int kDuplicateKey = 3022;
inline constexpr int kFileNotFound = 3024;
inline constexpr int kNotUpdatable = 3027;
inline constexpr int kFileInUse = 3045;
inline constexpr int kTableNotFound = 3078;
inline constexpr int kRelatedRecordsExist = 3200;
inline constexpr int kRelatedRecordRequired = 3201;
inline constexpr int kDatabaseExists = 3204;
inline constexpr int kItemNotFound = 3265;
inline constexpr int kInvalidBookmark = 3159;
inline constexpr int kFieldTooSmall = 3163;
inline constexpr int kFieldNotUpdatable = 3164;
inline constexpr int kRecordDeleted = 3167;
inline constexpr int kOperationNotSupported = 3251;
inline constexpr int kObjectClosed = 3420;
inline constexpr int kIndexExists = 3284;
inline constexpr int kRequiredFieldNull = 3314;
inline constexpr int kValidationRule = 3317;
inline constexpr int kNotADatabase = 3343;
inline constexpr int kFileLocked = 3356;
inline constexpr int kQueryTooComplex = 3360;  // beyond the engine's limits on a statement
inline constexpr int kTableExists = 3010;
inline constexpr int kSyntaxError = 3075;
inline constexpr int kGeneric = 3146;  // any other engine failure
inline constexpr int kDiskFull = 3026;   // the disk or file system holding the file is full
inline constexpr int kDiskError = 3043;  // the system failed to read or write the file
// Structure changes, attachment and compaction.
inline constexpr int kObjectExists = 3012;       // a relation of that name exists
inline constexpr int kDatabaseCorrupt = 3049;    // a compacted copy failed its integrity check
inline constexpr int kDuplicateField = 3191;     // a field of that name exists
inline constexpr int kFieldInIndex = 3280;       // the field is part of an index
inline constexpr int kPrimaryKeyExists = 3283;
inline constexpr int kFieldInRelation = 3303;    // the field or table is part of a relation
inline constexpr int kZeroLengthString = 3315;   // a field that allows no zero-length text
inline constexpr int kNoUniqueIndex = 3373;      // a relation's primary fields are not unique
}  // namespace err

class DbError : public std::runtime_error {
 public:
  DbError(int number, std::string description, std::string context = {});

  int Number() const { return number_; }
  const std::string& Description() const { return description_; }
  const std::string& Context() const { return context_; }  // SQL text, table or file

 private:
  int number_;
  std::string description_;
  std::string context_;
};

// True when the file could not be read or written (a full disk, the system's failure), whatever the
// database holds.
inline bool IsDiskFailure(const DbError& error) {
  return error.Number() == err::kDiskFull || error.Number() == err::kDiskError;
}

}  // namespace dao
